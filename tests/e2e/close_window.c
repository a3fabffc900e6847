/* Asks the window with the given title to close, as a window manager does (WM_DELETE_WINDOW). */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <string.h>

static Window find(Display* d, Window w, const char* title) {
  /* The title as its bytes, whatever their encoding says (SDL's message box sets UTF-8). */
  XTextProperty name;
  if (XGetWMName(d, w, &name) && name.value != NULL) {
    int same = name.format == 8 && name.nitems == strlen(title) &&
               memcmp(name.value, title, name.nitems) == 0;
    XFree(name.value);
    if (same) return w;
  }
  Window root, parent, *children = NULL;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !found; ++i) found = find(d, children[i], title);
    if (children) XFree(children);
  }
  return found;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: close_window TITLE\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (d == NULL) return 2;
  Window w = find(d, DefaultRootWindow(d), argv[1]);
  if (!w) {
    fprintf(stderr, "no window titled %s\n", argv[1]);
    return 1;
  }
  XEvent e;
  memset(&e, 0, sizeof e);
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XCloseDisplay(d);
  return 0;
}
