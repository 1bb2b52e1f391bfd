// SPDX-License-Identifier: MIT
#include "tests/programs/window/XDisplayProbe.h"

// After every Qt header: Xlib's macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
Display* display(void* handle) {
    return static_cast<Display*>(handle);
}

// Windows come and go while they are looked at (tool tips, popups, dialogs):
// asking about one that has just gone is an answer, not a reason to end the
// process, as Xlib's own handler would.
int reportXError(Display* d, XErrorEvent* error) {
    // A window that vanishes mid-query raises BadWindow, which stays silent; other errors are
    // logged and the process carries on.
    if (error->error_code != BadWindow) {
        char text[256] = {};
        XGetErrorText(d, error->error_code, text, sizeof text);
        qWarning("X error %s, request %d", text, int(error->request_code));
    }
    // Xlib ignores this value. The failed call itself reports the error through its own result,
    // which the methods below test.
    return 0;
}
} // namespace

// The null name makes Xlib choose the server from the DISPLAY environment variable.
XDisplayProbe::XDisplayProbe()
    : m_display(XOpenDisplay(nullptr)) {
    // For every connection of this process.
    XSetErrorHandler(reportXError);
}

XDisplayProbe::~XDisplayProbe() {
    // XOpenDisplay gives null when no connection could be made, and then there is nothing to
    // close.
    if (m_display)
        XCloseDisplay(display(m_display));
}

QString XDisplayProbe::title(unsigned long window) const {
    Display* d = display(m_display);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom netWmName = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    QString result;
    // The length counts 32-bit units, so 1024 reads at most 4096 bytes of title. A missing
    // property, or a window already gone, leaves the result empty.
    if (XGetWindowProperty(d, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 8)
        result = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(count));
    // fromUtf8 has copied the bytes, so Xlib's buffer can go, whether or not it was used.
    if (data)
        XFree(data);
    return result;
}

unsigned long XDisplayProbe::findMappedWindow(const QString& wanted, unsigned long except) const {
    Display* d = display(m_display);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    unsigned long found = 0;
    // Lists only direct children of the root, bottom of the stack first, so the lowest match wins.
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        // The cheap test comes first, as the other two ask the server. A window that has just gone
        // fails the attribute query and is skipped.
        if (children[i] != except && XGetWindowAttributes(d, children[i], &attributes) &&
            attributes.map_state == IsViewable && title(children[i]) == wanted)
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

QRect XDisplayProbe::geometry(unsigned long window) const {
    Display* d = display(m_display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(d, window, &attributes))
        return {};
    Window child = 0;
    int x = 0;
    int y = 0;
    // The attributes hold a position relative to the parent, so the window's origin is translated:
    // at 4,24 in a borderless parent at 100,100 it gives 104,124.
    XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    return QRect(x, y, attributes.width, attributes.height);
}

// Asks the owning client to close the window; the client decides whether it does.
void XDisplayProbe::requestClose(unsigned long window) const {
    Display* d = display(m_display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty mask the event goes to the client that created the window.
    XSendEvent(d, window, False, NoEventMask, &event);
    // Without the flush the event could wait in Xlib's output buffer until a later call.
    XFlush(d);
}
