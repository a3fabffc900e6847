#include "platform/first/FirstWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/first/ClientMessageRelay.h"
#include "platform/first/FirstWindowState.h"
#include "platform/first/JpegRows.h"
#include "platform/first/ProcessClock.h"
#include "platform/first/StretchedBands.h"

namespace fl {
namespace {

enum AtomName {
  DELETE_WINDOW,
  TAKE_FOCUS,
  PING,
  NET_WM_NAME,
  UTF8_STRING,
  NET_WM_PID,
  WINDOW_TYPE,
  WINDOW_TYPE_NORMAL,
  NET_WM_ICON,
  NET_SUPPORTED,
  NET_WM_STATE,
  NET_WM_STATE_FULL_SCREEN,
  ATOM_COUNT
};
const char* const kAtomNames[ATOM_COUNT] = {
    "WM_DELETE_WINDOW", "WM_TAKE_FOCUS",  "_NET_WM_PING",        "_NET_WM_NAME",
    "UTF8_STRING",      "_NET_WM_PID",    "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_ICON",     "_NET_SUPPORTED", "_NET_WM_STATE",       "_NET_WM_STATE_FULLSCREEN"};

// SDL_VIDEODRIVER picks SDL's video driver: the window is X11's unless it names another.
bool sdlDrawsThroughX11() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver == nullptr || *driver == '\0' || std::string_view(driver) == "x11";
}

// The picture goes to the server as 32-bit 0x??RRGGBB pixels: what the usual 24-bit true-colour
// visual takes as it is. Any other visual keeps its background colour until the program draws.
bool takesOurPixels(Display* display, int screen) {
  const Visual* visual = DefaultVisual(display, screen);
  return DefaultDepth(display, screen) == 24 && visual->c_class == TrueColor &&
         visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF;
}

// A window manager redirects the root's children's map requests to itself; one that offers full
// screen lists it on the root. The redirection is the live sign: a list may outlast its manager.
bool offersFullScreen(Display* display, Window root, const Atom* atoms) {
  XWindowAttributes rootAttributes{};
  if (XGetWindowAttributes(display, root, &rootAttributes) == 0 ||
      (rootAttributes.all_event_masks & SubstructureRedirectMask) == 0) {
    return false;
  }
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, root, atoms[NET_SUPPORTED], 0, 4096, False, XA_ATOM, &type,
                         &format, &count, &after, &data) != Success) {
    return false;
  }
  const Atom* supported = reinterpret_cast<const Atom*>(data);
  const bool offers =
      type == XA_ATOM && format == 32 && data != nullptr &&
      std::find(supported, supported + count, atoms[NET_WM_STATE_FULL_SCREEN]) != supported + count;
  if (data != nullptr) XFree(data);
  return offers;
}

// What SDL would tell the window manager about a window of its own.
void describe(Display* display, Window window, const Atom* atoms, const std::string& title,
              std::span<const unsigned long> icon, int x, int y) {
  // Plain STRING where it holds the title: older tools read no other kind.
  const bool ascii = std::all_of(title.begin(), title.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  XTextProperty name{reinterpret_cast<unsigned char*>(const_cast<char*>(title.c_str())),
                     ascii ? XA_STRING : atoms[UTF8_STRING], 8, title.size()};
  XSizeHints size{};
  size.flags = USPosition;
  size.x = x;
  size.y = y;
  XWMHints input{};
  input.flags = InputHint;
  input.input = True;
  XClassHint kind{program_invocation_short_name, program_invocation_short_name};
  XSetWMProperties(display, window, &name, &name, nullptr, 0, &size, &input, &kind);
  XChangeProperty(display, window, atoms[NET_WM_NAME], atoms[UTF8_STRING], 8, PropModeReplace,
                  name.value, int(title.size()));
  const long pid = getpid();
  XChangeProperty(display, window, atoms[NET_WM_PID], XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  XChangeProperty(display, window, atoms[WINDOW_TYPE], XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&atoms[WINDOW_TYPE_NORMAL]), 1);
  if (!icon.empty()) {
    XChangeProperty(display, window, atoms[NET_WM_ICON], XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(icon.data()), int(icon.size()));
  }
  Atom protocols[] = {atoms[DELETE_WINDOW], atoms[TAKE_FOCUS], atoms[PING]};
  XSetWMProtocols(display, window, protocols, 3);
}

// Each band straight to its place in `target`.
class BandPainter : public PictureBands {
 public:
  BandPainter(Display* display, Drawable target) : display_(display), target_(target) {}

  void begin(int width, int) override { pictureWidth_ = width; }

  void band(int top, int rows, const std::uint32_t* pixels) override {
    XImage image{};
    image.width = pictureWidth_;
    image.height = rows;
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(const_cast<std::uint32_t*>(pixels));
    // The decoder's bytes are blue, green, red, pad on any machine.
    image.byte_order = LSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = LSBFirst;
    image.bitmap_pad = 32;
    image.depth = 24;
    image.bytes_per_line = pictureWidth_ * 4;
    image.bits_per_pixel = 32;
    image.red_mask = 0xFF0000;
    image.green_mask = 0xFF00;
    image.blue_mask = 0xFF;
    if (XInitImage(&image) == 0) return;
    XPutImage(display_, target_, DefaultGC(display_, DefaultScreen(display_)), &image, 0, 0, 0, top,
              unsigned(pictureWidth_), unsigned(rows));
    painted_ = top + rows;
  }

  // The rows painted from the top.
  int painted() const { return painted_; }

 private:
  Display* display_;
  Drawable target_;
  int pictureWidth_ = 0;
  int painted_ = 0;
};

}  // namespace

std::unique_ptr<FirstWindow> FirstWindow::open(const WindowSettings& settings,
                                               std::span<const unsigned long> icon) {
  if (!sdlDrawsThroughX11()) return nullptr;
  // Before any other Xlib call: the connection is shared with the relay's thread.
  XInitThreads();
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return nullptr;
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  Atom atoms[ATOM_COUNT];
  XInternAtoms(display, const_cast<char**>(kAtomNames), ATOM_COUNT, False, atoms);
  const bool offered = settings.fullScreen && offersFullScreen(display, root, atoms);
  const FirstWindowState state = FirstWindowState::decide(
      settings, {DisplayWidth(display, screen), DisplayHeight(display, screen), offered});
  const int x = std::max(0, (DisplayWidth(display, screen) - settings.width) / 2);
  const int y = std::max(0, (DisplayHeight(display, screen) - settings.height) / 2);
  XSetWindowAttributes attributes{};
  attributes.background_pixel =
      takesOurPixels(display, screen) ? settings.background : BlackPixel(display, screen);
  attributes.border_pixel = 0;
  const Window window = XCreateWindow(display, root, x, y, unsigned(settings.width),
                                      unsigned(settings.height), 0, CopyFromParent, InputOutput,
                                      CopyFromParent, CWBackPixel | CWBorderPixel, &attributes);
  describe(display, window, atoms, settings.title, icon, x, y);
  if (state.fullScreen()) {
    // Before mapping: the window manager maps it full screen, and SDL, adopting it, finds it so.
    XChangeProperty(display, window, atoms[NET_WM_STATE], XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&atoms[NET_WM_STATE_FULL_SCREEN]), 1);
  }
  XMapWindow(display, window);
  return std::unique_ptr<FirstWindow>(
      new FirstWindow(display, window, state, offered, settings.background));
}

FirstWindow::FirstWindow(_XDisplay* display, unsigned long window, const FirstWindowState& state,
                         bool managerOffersFullScreen, std::uint32_t background)
    : display_(display),
      window_(window),
      width_(state.width()),
      height_(state.height()),
      fullScreen_(state.fullScreen()),
      managerOffersFullScreen_(managerOffersFullScreen),
      background_(background) {}

FirstWindow::~FirstWindow() {
  relay_.reset();
  // Closing the connection takes the window with it.
  XCloseDisplay(display_);
}

void FirstWindow::show(const unsigned char* jpeg, std::size_t size) {
  const int screen = DefaultScreen(display_);
  if (takesOurPixels(display_, screen)) {
    XWindowAttributes now{};
    const bool onScreen =
        XGetWindowAttributes(display_, window_, &now) != 0 && now.map_state == IsViewable;
    // Mapped at once: no window manager, so nobody changes the window's size, nor gives it the
    // keyboard, and the picture goes straight into the window. A window manager (and a window
    // asked to be full screen has one) maps the window when it is ready to, maybe larger: until
    // then drawing in the window is lost. The picture goes instead into the background of a child
    // window that the X server paints whenever it shows and keeps in the middle as the window's
    // size changes.
    const bool unmanaged = onScreen && !fullScreen_;
    Drawable target = window_;
    if (unmanaged) {
      XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    } else {
      picture_ = XCreatePixmap(display_, window_, unsigned(width_), unsigned(height_), 24);
      target = picture_;
    }
    // At the size the window is shown at, stretched as the program's loading screen is.
    BandPainter painter(display_, target);
    StretchedBands stretched(painter, width_, height_);
    JpegRows::read(jpeg, size, DecodeLimits{}, stretched);
    if (picture_ != 0) {
      // What a picture that did not decode to its end left unpainted, in the background colour.
      GC gc = DefaultGC(display_, screen);
      XSetForeground(display_, gc, background_);
      XFillRectangle(display_, picture_, gc, 0, painter.painted(), unsigned(width_),
                     unsigned(std::max(0, height_ - painter.painted())));
      // In the middle of the size the window has now: the window manager may have changed it.
      XGetWindowAttributes(display_, window_, &now);
      XSetWindowAttributes child{};
      child.background_pixmap = picture_;
      child.win_gravity = CenterGravity;
      pictureWindow_ =
          XCreateWindow(display_, window_, (now.width - width_) / 2, (now.height - height_) / 2,
                        unsigned(width_), unsigned(height_), 0, CopyFromParent, InputOutput,
                        CopyFromParent, CWBackPixmap | CWWinGravity, &child);
      XMapWindow(display_, pictureWindow_);
    }
  }
  XSync(display_, False);
  shownAt_ = ProcessClock::millisecondsSinceStart();
}

void FirstWindow::handOver() {
  // Like a window SDL opens: what lies under a newly shown part stays until the program draws.
  // First, so that the picture stays on screen as its window goes.
  XSetWindowBackgroundPixmap(display_, window_, None);
  if (pictureWindow_ != 0) XDestroyWindow(display_, pictureWindow_);
  if (picture_ != 0) XFreePixmap(display_, picture_);
  pictureWindow_ = picture_ = 0;
  XFlush(display_);
  if (!relay_) relay_ = std::make_unique<ClientMessageRelay>(display_, window_);
}

bool FirstWindow::lost() const { return relay_ && relay_->windowLost(); }

}  // namespace fl
