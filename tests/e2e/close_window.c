/* Asks the topmost window with the given title to close, as a window manager does
 * (WM_DELETE_WINDOW); with --destroy destroys it from here, as a client other than its owner may;
 * with --exists only says (exit status 0) whether there is one, and prints its id. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <string.h>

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

int main(int argc, char** argv) {
  const char* mode = argc == 3 ? argv[1] : "";
  if (argc < 2 || argc > 3 ||
      (argc == 3 && strcmp(mode, "--destroy") != 0 && strcmp(mode, "--exists") != 0)) {
    fprintf(stderr, "usage: close_window [--destroy | --exists] TITLE\n");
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
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
  }
  XCloseDisplay(d);
  return 0;
}
