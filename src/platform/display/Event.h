/*
 * An event is a type name plus a bubbles flag. While it is delivered, it also carries its target,
 * current target and phase, which only the friend classes EventDispatcher and DisplayObject set.
 * Listeners read these and may ask to stop propagation. The string constants are the type names
 * that the display classes send.
 */
#pragma once

#include <string>

namespace fl {

class EventDispatcher;

// Phases are numbered 1 to 3 in the order an event passes through them.
enum class EventPhase { CAPTURING = 1, AT_TARGET = 2, BUBBLING = 3 };

class Event {
 public:
  static inline const std::string ADDED_TO_STAGE = "addedToStage";
  static inline const std::string REMOVED_FROM_STAGE = "removedFromStage";
  static inline const std::string ENTER_FRAME = "enterFrame";
  static inline const std::string RESIZE = "resize";
  static inline const std::string COMPLETE = "complete";
  static inline const std::string FOCUS_IN = "focusIn";
  static inline const std::string FOCUS_OUT = "focusOut";
  // The program is about to end (window closed or the process asked to quit).
  static inline const std::string EXITING = "exiting";

  // An event does not bubble unless asked to, and its phase starts as AT_TARGET.
  explicit Event(std::string type, bool bubbles = false)
      : type_(std::move(type)), bubbles_(bubbles) {}
  virtual ~Event() = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }
  EventPhase eventPhase() const { return phase_; }
  // Only raises the flag; the code that delivers the event decides what to skip.
  void stopPropagation() { propagationStopped_ = true; }
  bool isPropagationStopped() const { return propagationStopped_; }

 private:
  friend class EventDispatcher;
  friend class DisplayObject;
  std::string type_;
  bool bubbles_;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  EventPhase phase_ = EventPhase::AT_TARGET;
  bool propagationStopped_ = false;
};

}  // namespace fl
