/*
 * Lets assistive tools read and edit a line edit by character offsets. Reads go straight to the Qt
 * widget, with offsets from outside clamped to the text. All edits (a text set, an insertion, a
 * deletion) end in replaceText, which checks that the field is editable, selects the range and
 * then deletes it or pastes over it.
 */
#include "toolkit/accessible_text_field.h"

#include <algorithm>

#include <QLineEdit>

#include "toolkit/text_field.h"

namespace lumivik {

AccessibleTextField::AccessibleTextField(QWidget* widget)
    : AccessibleControl(widget, QAccessible::EditableText) {}

QLineEdit* AccessibleTextField::Edit() const {
    return static_cast<QLineEdit*>(widget());
}

bool AccessibleTextField::Editable() const {
    // A field whose form is gone refuses edits too, since no event rules are left to run them
    // through.
    return ControlHere() && Edit()->isEnabled() && !Edit()->isReadOnly();
}

int AccessibleTextField::Clamped(int offset) const {
    // With five characters, -1 becomes 0 and 9 becomes 5; 5 itself is valid, as the caret position
    // after the last character.
    return std::clamp(offset, 0, characterCount());
}

void* AccessibleTextField::interface_cast(QAccessible::InterfaceType t) {
    // The caller gets an untyped pointer, so it must already point at the right base class; a
    // plain this would have the wrong address.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return AccessibleControl::interface_cast(t);
}

QAccessible::State AccessibleTextField::state() const {
    QAccessible::State state = AccessibleControl::state();
    state.selectableText = true;
    state.readOnly = Edit()->isReadOnly();
    state.editable = !Edit()->isReadOnly();
    return state;
}

QString AccessibleTextField::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return Edit()->text();
    return AccessibleControl::text(t);
}

void AccessibleTextField::setText(QAccessible::Text t, const QString& text) {
    // Only the value can be set; writes to the name or description are ignored.
    if (t == QAccessible::Value)
        replaceText(0, characterCount(), text);
}

void AccessibleTextField::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so only index 0 exists. Otherwise both offsets stay
    // 0. The end is exclusive: three characters selected from 2 give 2 and 5.
    if (selectionIndex != 0 || !Edit()->hasSelectedText())
        return;
    *startOffset = Edit()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(Edit()->selectedText().size());
}

int AccessibleTextField::selectionCount() const {
    return Edit()->hasSelectedText() ? 1 : 0;
}

void AccessibleTextField::addSelection(int startOffset, int endOffset) {
    // There is room for one selection only, so adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextField::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        Edit()->deselect();
}

void AccessibleTextField::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    const int start = Clamped(startOffset);
    // Qt takes a length, not an end, and a negative one selects backwards: offsets 4 and 1 become
    // start 4 and length -3, with the caret left at 1.
    Edit()->setSelection(start, Clamped(endOffset) - start);
}

int AccessibleTextField::cursorPosition() const {
    return Edit()->cursorPosition();
}

void AccessibleTextField::setCursorPosition(int position) {
    Edit()->setCursorPosition(Clamped(position));
}

QString AccessibleTextField::text(int startOffset, int endOffset) const {
    const int start = Clamped(startOffset);
    // A negative end means the end of the text.
    const int end = endOffset < 0 ? characterCount() : Clamped(endOffset);
    // The length is kept from going negative because mid would then return the rest of the text:
    // offsets 3 and 2 must give an empty string.
    return Edit()->text().mid(start, std::max(0, end - start));
}

int AccessibleTextField::characterCount() const {
    return static_cast<int>(Edit()->text().size());
}

// Short texts that always fit: laid out from the field's aligned edge without scrolling.
QRect AccessibleTextField::characterRect(int offset) const {
    const QLineEdit& edit = *Edit();
    const QString shown = edit.text();
    // The position after the last character is a valid caret offset but has no character, so it
    // gets an empty rectangle.
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics = edit.fontMetrics();
    const QRect area = edit.contentsRect().adjusted(2, 0, -2, 0);
    const int width = metrics.horizontalAdvance(shown);
    int left = area.left();
    if (edit.alignment() & Qt::AlignRight)
        left = area.right() - width;
    else if (edit.alignment() & Qt::AlignHCenter)
        left = area.center().x() - width / 2;
    // The character starts where the text before it ends: with digits 8 pixels wide, offset 2 lies
    // 16 pixels right of the text's left edge.
    const int x = left + metrics.horizontalAdvance(shown.left(offset));
    const int y = area.center().y() - metrics.height() / 2;
    const QRect local(x, y, metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    return QRect(edit.mapToGlobal(local.topLeft()), local.size());
}

int AccessibleTextField::offsetAtPoint(const QPoint& point) const {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void AccessibleTextField::scrollToSubstring(int startIndex, int) {
    // The line edit scrolls to keep its caret in view, so moving the caret there is enough; any
    // selection is lost.
    setCursorPosition(startIndex);
}

QString AccessibleTextField::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    // The whole text is reported as one run without attributes.
    return {};
}

void AccessibleTextField::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void AccessibleTextField::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// The range is selected and the text put in its place, as a paste over a selection does; the
// field's own edit signal carries it into the event rules.
void AccessibleTextField::replaceText(int startOffset, int endOffset, const QString& text) {
    if (!Editable())
        return;
    const int start = Clamped(startOffset);
    // A reversed range shrinks to an empty one at its start, so offsets 4 and 1 insert at 4 and
    // replace nothing.
    const int end = std::max(start, Clamped(endOffset));
    QLineEdit& edit = *Edit();
    edit.setSelection(start, end - start);
    // The range must not be empty here: with nothing selected, del would remove the character
    // after the caret.
    if (text.isEmpty() && end > start)
        edit.del();
    else if (auto* field = dynamic_cast<TextField*>(ControlHere()))
        field->Paste(text);
}

} // namespace lumivik
