/*
 * Filters the application's key, input method, mouse and focus events and turns those meant for
 * this window into handler calls and focus moves. active_ is the form's own record of the focused
 * control: MoveFocus sets it before telling Qt, while AdoptFocus brings it into line after Qt
 * moved the focus. Moves by the user run their handlers through Dispatch, and moves by code let
 * errors out to the caller. A control must be registered before it can be found or take part in
 * the tab order, and SetFocusTo does nothing before Show.
 */
#include "toolkit/form.h"

#include <algorithm>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "colour/errors.h"
#include "platform/reports.h"
#include "toolkit/back_colour.h"
#include "toolkit/control.h"
#include "toolkit/form_window.h"

namespace lumivik {

Form::Form(SystemColours& systemColours, ClipboardReader& clipboard)
    : systemColours_(systemColours), clipboard_(clipboard),
      window_(std::make_unique<FormWindow>(*this)) {
    // A filter on the application sees events before the child widgets do, but also those of other
    // windows, hence the OwnsWidget checks in eventFilter.
    qApp->installEventFilter(this);
}

Form::~Form() {
    ReleaseCapture();
    SetMousePointer(MousePointer::Default);
    // The filter goes before the controls: an event sent during their destruction would otherwise
    // look up pointers in byWidget_ that are no longer valid.
    qApp->removeEventFilter(this);
    controls_.clear();
}

QWidget* Form::Window() const {
    return window_.get();
}

void Form::Register(std::unique_ptr<Control> control) {
    Q_ASSERT(!byName_.contains(control->Name()));
    // Both maps hold plain pointers and are filled before the move below, which leaves control
    // empty.
    byName_.insert(control->Name(), control.get());
    byWidget_.insert(control->Widget(), control.get());
    controls_.push_back(std::move(control));
}

Control* Form::Find(const QString& name) const {
    return byName_.value(name, nullptr);
}

Control* Form::ControlOf(const QWidget* widget) const {
    for (; widget; widget = widget->parentWidget()) {
        if (Control* control = byWidget_.value(widget, nullptr))
            return control;
    }
    return nullptr;
}

bool Form::OwnsWidget(const QObject* object) const {
    // The application filter also receives events for objects that are not widgets, so the type is
    // checked before the cast.
    return object->isWidgetType() && static_cast<const QWidget*>(object)->window() == window_.get();
}

void Form::SetCaption(const QString& caption) {
    window_->setWindowTitle(caption);
}

void Form::SetBackColour(PackedColour colour) {
    PaintColour(*window_, QPalette::Window, colour, systemColours_);
}

void Form::Present() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // For an area of 1920 by 1040 at the origin, the centre is (959, 519); a window of 400 by
        // 300 gets its top left corner at (759, 369).
        window_->move(area.center() - QPoint(window_->width() / 2, window_->height() / 2));
    }
    window_->show();
}

void Form::Show() {
    // Set before any handler runs, so that a got focus handler raised below can already redirect
    // the focus with SetFocusTo.
    shown_ = true;
    window_->show();
    Dispatch(QStringLiteral("first focus"), [this] {
        if (Control* first = NextInTabOrder(nullptr, true))
            MoveFocus(first, Origin::User);
    });
}

void Form::AfterFirstPicture(std::function<void()> work) {
    window_->AfterFirstPicture(
        [this, work = std::move(work)] { Dispatch(QStringLiteral("first picture"), work); });
}

void Form::Minimise() {
    window_->showMinimized();
}

void Form::Close() {
    // Leads to the window's closeEvent, which raises onUnload.
    window_->close();
}

void Form::SetCapture() {
    captured_ = true;
    // Grabbing the pointer for the top-level window brings presses from the whole screen to it;
    // the event filter takes them from there, and from the controls when they reach those.
    window_->grabMouse();
}

void Form::ReleaseCapture() {
    if (!captured_)
        return;
    captured_ = false;
    window_->releaseMouse();
}

void Form::SetMousePointer(MousePointer pointer) {
    // Qt keeps override cursors on a stack. Ignoring a repeated shape keeps at most one entry of
    // the form's there, so a single restore is enough to undo it.
    if (pointer == pointer_)
        return;
    pointer_ = pointer;
    if (pointer == MousePointer::Crosshair)
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void Form::RaiseMouseDown() {
    Dispatch(QStringLiteral("mouse down"), [this] {
        if (onMouseDown)
            onMouseDown();
    });
}

void Form::RaiseUnload() {
    Dispatch(QStringLiteral("unload"), [this] {
        if (onUnload)
            onUnload();
    });
}

void Form::Dispatch(const QString& what, const std::function<void()>& handler) {
    RunReporting(handler, [&what] { return what; });
}

void Form::Dispatch(const Control& control, const char* event,
                    const std::function<void()>& handler) {
    RunReporting(handler, [&]() -> QString {
        return control.Name() + QLatin1Char(' ') + QLatin1String(event);
    });
}

// After a caught error the caller carries on as if the handler had returned, so variables it
// captured by reference keep whatever they held at the failure. An exception of neither caught
// type passes through to the caller.
void Form::RunReporting(const std::function<void()>& handler,
                        const std::function<QString()>& describe) {
    try {
        handler();
    } catch (const RuntimeError& error) {
        qCWarning(Reports).noquote() << QStringLiteral("untrapped error in %1: %2")
                                            .arg(describe(), QString::fromUtf8(error.what()));
    } catch (const std::exception& error) {
        qCWarning(Reports).noquote()
            << QStringLiteral("failure in %1: %2").arg(describe(), QString::fromUtf8(error.what()));
    }
}

// Only the number of from is compared, so it need not be a stop itself. With stops 1, 4 and 7,
// forward from 4 or 5 gives 7, forward from 7 wraps to 1, and backward from 1 wraps to 7. A lone
// stop is its own neighbour; without stops the result is null.
Control* Form::NextInTabOrder(const Control* from, bool forward) const {
    std::vector<Control*> stops;
    for (const auto& control : controls_) {
        if (control->IsTabStop() && control->CanFocus())
            stops.push_back(control.get());
    }
    if (stops.empty())
        return nullptr;
    std::sort(stops.begin(), stops.end(),
              [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    if (!from)
        return forward ? stops.front() : stops.back();
    const int here = from->TabIndex();
    if (forward) {
        for (Control* stop : stops) {
            if (stop->TabIndex() > here)
                return stop;
        }
        return stops.front();
    }
    for (auto it = stops.rbegin(); it != stops.rend(); ++it) {
        if ((*it)->TabIndex() < here)
            return *it;
    }
    return stops.back();
}

void Form::SetFocusTo(Control* control) {
    if (!shown_ || !control || !control->CanFocus())
        return;
    // A nested move would validate the same control again. The request is stored instead, the last
    // one winning, and MoveFocus picks it up once the validate handler has returned.
    if (validating_) {
        focusRequest_ = control;
        return;
    }
    MoveFocus(control, Origin::Code);
}

// A move by the user runs each handler on its own: one that fails is reported and the move goes
// on as if it had returned (a failed validate set no cancel flag). A move asked for by code lets
// the error reach the code that asked, as a write from code does.
void Form::Raise(Origin origin, const QString& what, const std::function<void()>& handler) {
    if (origin == Origin::User)
        Dispatch(what, handler);
    else
        handler();
}

// Validates the control being left, switches the focus, then raises lost focus and got focus in
// that order. A target that is already active counts as success and raises nothing.
bool Form::MoveFocus(Control* target, Origin origin) {
    if (target == active_)
        return true;
    Control* leaving = active_;
    if (leaving) {
        validating_ = true;
        focusRequest_ = nullptr;
        bool cancel = false;
        try {
            Raise(origin, leaving->Name() + QStringLiteral(" validate"),
                  [&] { leaving->RaiseValidate(cancel); });
        } catch (...) {
            // Left set, the flag would make later SetFocusTo calls store their request without
            // moving anything.
            validating_ = false;
            throw;
        }
        validating_ = false;
        if (cancel)
            return false;
        // Leaving A for B while the validate handler asks for C ends on C; asking for A keeps the
        // focus there and raises no lost focus. A cancel outranks any request.
        if (focusRequest_)
            target = focusRequest_;
        if (target == leaving)
            return false;
    }
    active_ = target;
    // setFocus can deliver FocusIn to eventFilter before it returns; the flag stops that from
    // being treated as a move of Qt's own.
    movingFocus_ = true;
    target->Widget()->setFocus(Qt::OtherFocusReason);
    movingFocus_ = false;
    if (leaving && leaving->onLostFocus)
        Raise(origin, leaving->Name() + QStringLiteral(" lost focus"), leaving->onLostFocus);
    // The lost focus handler may have moved the focus on, and then target no longer holds it and
    // must not be told that it does.
    if (active_ == target && target->onGotFocus)
        Raise(origin, target->Name() + QStringLiteral(" got focus"), target->onGotFocus);
    return true;
}

// Qt has already moved the focus, so there is no validate step that could still refuse; only lost
// and got focus are raised.
void Form::AdoptFocus(Control* control) {
    Control* leaving = active_;
    active_ = control;
    if (leaving && leaving->onLostFocus)
        Raise(Origin::User, leaving->Name() + QStringLiteral(" lost focus"), leaving->onLostFocus);
    if (active_ == control && control->onGotFocus)
        Raise(Origin::User, control->Name() + QStringLiteral(" got focus"), control->onGotFocus);
}

void Form::SendTab() {
    QWidget* receiver = active_ ? active_->Widget() : window_.get();
    // The posted key passes through eventFilter like a typed one, and HandleTabKey makes the move.
    // Qt's event queue owns the event and deletes it.
    QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab,
                                                        Qt::NoModifier, QStringLiteral("\t")));
}

// A key that its first receiver leaves unused travels on to the parents, through the filter
// again: it is previewed at the first one only.
bool Form::PreviewKey(QObject* watched, const QKeyEvent& event) {
    const QWidget* focus = QApplication::focusWidget();
    // When no widget has the focus, the window itself counts as the first receiver.
    if (!onKeyDown || watched != (focus ? focus : window_.get()))
        return false;
    int keyCode = event.key();
    Dispatch(QStringLiteral("key down"), [&] { onKeyDown(keyCode, event.modifiers()); });
    return keyCode == 0;
}

bool Form::HandleTabKey(QKeyEvent* event) {
    // Qt usually reports Shift+Tab as Key_Backtab; a Tab with Shift held is taken the same way.
    const bool backward =
        event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
    Dispatch(QStringLiteral("Tab"), [this, backward] {
        if (Control* next = NextInTabOrder(active_, !backward))
            MoveFocus(next, Origin::User);
    });
    // Used up even when the focus stayed, so that Qt does not follow with a tab move of its own.
    return true;
}

bool Form::HandleMousePress(QObject* watched, QMouseEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (captured_) {
        // Capture outlasts the press: captured_ stays set until ReleaseCapture is called.
        swallowingPress_ = true;
        RaiseMouseDown();
        return true;
    }
    // Qt follows a second press in quick succession with a double click of its own.
    if (swallowingPress_ && !press)
        return true;
    // A new press also clears a swallow left over from one whose release never arrived.
    swallowingPress_ = false;
    // Presses that a label or frame leaves unused travel up to the window; only one on the
    // window's own background is the window's.
    if (press && watched == window_.get() && !window_->childAt(event->position().toPoint()))
        RaiseMouseDown();
    Control* control = ControlOf(static_cast<QWidget*>(watched));
    if (!control || !control->CanFocus() || control == active_)
        return false;
    bool moved = false;
    // moved stays false when validation refuses, when a handler sends the focus elsewhere, or when
    // an error cuts the move short; the press is then withheld from the control.
    Dispatch(*control, "click focus",
             [&] { moved = MoveFocus(control, Origin::User) && active_ == control; });
    // A validation that kept the focus also keeps the click from the other control.
    if (moved && press && control->KeepsFocusingPress()) {
        swallowingPress_ = true;
        return true;
    }
    return !moved;
}

// Returning true ends the event here. A key is offered to onKeyDown first, then to the Tab
// handling, and last to the control's FilterKey.
bool Form::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!OwnsWidget(watched))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (PreviewKey(watched, *key))
            return true;
        const bool isTab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Tab with Ctrl or Alt is no focus move and goes on to the control like other keys.
        if (isTab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return HandleTabKey(key);
        Control* control = ControlOf(static_cast<QWidget*>(watched));
        return control && control->FilterKey(*key);
    }
    case QEvent::InputMethod: {
        if (!OwnsWidget(watched))
            return false;
        if (Control* control = ControlOf(static_cast<QWidget*>(watched)))
            control->FilterComposed(*static_cast<QInputMethodEvent*>(event));
        // The widget still receives the event, as FilterComposed left it.
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!OwnsWidget(watched))
            return false;
        return HandleMousePress(watched, static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        if (!swallowingPress_ || !OwnsWidget(watched))
            return false;
        // A press outside the window can end where its release never reaches the program; the
        // next move without a button shows that it is over.
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            swallowingPress_ = false;
            return event->type() == QEvent::MouseButtonRelease;
        }
        return true;
    }
    case QEvent::FocusIn: {
        // A move that the layer did not make (Qt's own, e.g. when a widget is hidden): follow it.
        if (movingFocus_ || !OwnsWidget(watched))
            return false;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Closing a popup or reactivating the window gives the focus back without a move between
        // controls, so no handlers are raised.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return false;
        Control* control = ControlOf(static_cast<QWidget*>(watched));
        if (control && control != active_ && control->CanFocus() && shown_)
            AdoptFocus(control);
        return false;
    }
    default:
        return false;
    }
}

} // namespace lumivik
