#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QHash>
#include <QObject>
#include <QString>

#include "colour/packed_colour.h"

class QWidget;
class QKeyEvent;
class QMouseEvent;

namespace lumivik {

class ClipboardReader;
class Control;
class FormWindow;
class SystemColours;

// The window as its handlers see it: controls by name, the focus and its validation, the
// queued Tab, and the one boundary where input from Qt enters the handlers. Which rule lives in
// which file of the toolkit: README.md beside this file.
//
// Qt is not exception-safe, so handlers never run inside a Qt signal emission that could carry
// an exception back into Qt: writes from code raise handlers in plain C++ frames, and every
// piece of user input enters through Dispatch, which stops and reports what nothing trapped.
class Form : public QObject {
    Q_OBJECT

public:
    Form(SystemColours& systemColours, ClipboardReader& clipboard);
    ~Form() override;

    QWidget* Window() const;
    SystemColours& Colours() const { return systemColours_; }
    // What the fields paste.
    ClipboardReader& Clipboard() const { return clipboard_; }

    // Registers a control; the form owns it. Names are unique.
    template <typename T> T* Add(std::unique_ptr<T> control) {
        T* raw = control.get();
        Register(std::move(control));
        return raw;
    }
    Control* Find(const QString& name) const;
    template <typename T> T* Get(const QString& name) const { return dynamic_cast<T*>(Find(name)); }
    // The control that a widget belongs to: the widget itself or its nearest registered parent.
    Control* ControlOf(const QWidget* widget) const;
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

    void SetCaption(const QString& caption);
    void SetBackColour(PackedColour colour);

    // Maps the window, centred, before its controls are built: the desktop places it while the
    // fonts load, and nothing is painted before the event loop runs, so the first frame shows
    // the window complete and loaded. Until Show, there is no active control.
    void Present();
    // Gives the focus to the first control in the tab order; from now on a control is active.
    void Show();
    // Runs work through the event boundary once the window's first picture is on the screen
    // (or once the window is minimised before it painted one): for what the window need not
    // wait for.
    void AfterFirstPicture(std::function<void()> work);
    void Minimise();
    void Close();

    // The control holding the focus; none until the window is shown.
    Control* ActiveControl() const { return active_; }
    void SetFocusTo(Control* control);
    // A move the user made with a key: each handler it raises fails on its own. False when the
    // control being left kept the focus.
    bool MoveFocusByUser(Control* target) { return MoveFocus(target, Origin::User); }
    // Queues a Tab keystroke; it acts after the running handler has returned.
    void SendTab();
    Control* NextInTabOrder(const Control* from, bool forward) const;

    // Runs a handler for input from the user. An error that nothing trapped is reported as one
    // line through the program's report category and the program goes on.
    void Dispatch(const QString& what, const std::function<void()>& handler);
    // The same for an event of one control; the report names the control and the event.
    void Dispatch(const Control& control, const char* event, const std::function<void()>& handler);

    std::function<void()> onUnload;

    // Mouse capture: while captured, the next press of a mouse button anywhere on the screen,
    // also over the window's own controls (which then do not see it), raises onMouseDown.
    void SetCapture();
    void ReleaseCapture();
    bool HasCapture() const { return captured_; }
    // Raised for that captured press, and for a press on the window itself outside every control.
    std::function<void()> onMouseDown;

    // Key preview: raised for every key pressed in the window before the control with the focus
    // sees it, with the key (a Qt::Key) and the modifiers held. A handler that sets the key to 0
    // keeps it from the control; any other key goes on as if nothing had looked at it.
    std::function<void(int& keyCode, Qt::KeyboardModifiers shift)> onKeyDown;

    // The pointer shape of the whole program.
    enum class MousePointer { Default, Crosshair };
    void SetMousePointer(MousePointer pointer);
    MousePointer Pointer() const { return pointer_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Register(std::unique_ptr<Control> control);
    bool OwnsWidget(const QObject* object) const;
    enum class Origin { User, Code };
    void Raise(Origin origin, const QString& what, const std::function<void()>& handler);
    bool MoveFocus(Control* target, Origin origin);
    bool PreviewKey(QObject* watched, const QKeyEvent& event);
    bool HandleTabKey(QKeyEvent* event);
    // The description of what ran is made only when there is something to report.
    void RunReporting(const std::function<void()>& handler,
                      const std::function<QString()>& describe);
    bool HandleMousePress(QObject* watched, QMouseEvent* event);
    void AdoptFocus(Control* control);

    friend class FormWindow;
    void RaiseUnload();
    void RaiseMouseDown();

    SystemColours& systemColours_;
    ClipboardReader& clipboard_;
    std::unique_ptr<FormWindow> window_;
    std::vector<std::unique_ptr<Control>> controls_;
    QHash<QString, Control*> byName_;
    QHash<const QWidget*, Control*> byWidget_;
    Control* active_ = nullptr;
    bool shown_ = false;
    // A move is validating the control it leaves; focus requests made meanwhile redirect it.
    bool validating_ = false;
    Control* focusRequest_ = nullptr;
    bool movingFocus_ = false;
    bool captured_ = false;
    // The rest of a captured press (moves, the release) is kept from the controls as well.
    bool swallowingPress_ = false;
    MousePointer pointer_ = MousePointer::Default;
};

} // namespace lumivik
