/* Asks the topmost window with the given title to close, as a window manager does
 * (WM_DELETE_WINDOW); with --timed then prints the milliseconds until the window is gone from the
 * screen (unmapped or destroyed; status 1 when it still stands after 10 s); with --destroy destroys
 * it from here, as a client other than its owner may; with --exists only says (exit status 0)
 * whether there is one, and prints its id. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

/* The title in any 8-bit encoding: SDL's message boxes name theirs in UTF-8. */
static int titled(Display* d, Window w, const char* title) {
  XTextProperty name;
  if (!XGetWMName(d, w, &name) || name.value == NULL) return 0;
  int same = name.format == 8 && name.nitems == strlen(title) &&
             memcmp(name.value, title, name.nitems) == 0;
  XFree(name.value);
  return same;
}

/* Children come bottom first: the search starts from the top, where a box stands over the game. */
static Window find(Display* d, Window w, const char* title) {
  if (titled(d, w, title)) return w;
  Window root, parent, *children = NULL;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &count)) {
    for (unsigned i = count; i > 0 && !found; --i) found = find(d, children[i - 1], title);
    if (children) XFree(children);
  }
  return found;
}

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

/* The window may be gone before its events are selected: that error ends nothing here. */
static int ignore_error(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

/* Waits for the window's unmap or destruction, at most until `deadline`; true when it came. */
static int wait_gone(Display* d, Window w, double deadline) {
  for (;;) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if ((e.type == UnmapNotify && e.xunmap.window == w) ||
          (e.type == DestroyNotify && e.xdestroywindow.window == w))
        return 1;
    }
    const double left = deadline - now_ms();
    if (left <= 0) return 0;
    struct pollfd server = {ConnectionNumber(d), POLLIN, 0};
    poll(&server, 1, (int)left + 1);
  }
}

int main(int argc, char** argv) {
  const char* mode = argc == 3 ? argv[1] : "";
  if (argc < 2 || argc > 3 ||
      (argc == 3 && strcmp(mode, "--destroy") != 0 && strcmp(mode, "--exists") != 0 &&
       strcmp(mode, "--timed") != 0)) {
    fprintf(stderr, "usage: close_window [--timed | --destroy | --exists] TITLE\n");
    return 2;
  }
  const char* title = argv[argc - 1];
  Display* d = XOpenDisplay(NULL);
  if (d == NULL) return 2;
  Window w = find(d, DefaultRootWindow(d), title);
  if (!w) {
    if (strcmp(mode, "--exists") != 0) fprintf(stderr, "no window titled %s\n", title);
    return 1;
  }
  if (strcmp(mode, "--destroy") == 0) {
    XDestroyWindow(d, w);
  } else if (strcmp(mode, "--exists") == 0) {
    printf("0x%lx\n", (unsigned long)w);
  } else {
    const int timed = strcmp(mode, "--timed") == 0;
    if (timed) {
      XSetErrorHandler(ignore_error);
      XSelectInput(d, w, StructureNotifyMask);
      XSync(d, False);
    }
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
    e.xclient.data.l[1] = CurrentTime;
    const double asked = now_ms();
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    if (timed) {
      const int gone = wait_gone(d, w, asked + 10000);
      if (gone) printf("%.1f\n", now_ms() - asked);
      XCloseDisplay(d);
      return gone ? 0 : 1;
    }
  }
  XCloseDisplay(d);
  return 0;
}
