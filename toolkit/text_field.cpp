#include "toolkit/text_field.h"

#include <algorithm>
#include <functional>
#include <limits>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "platform/clipboard_reader.h"
#include "platform/reports.h"
#include "toolkit/form.h"
#include "toolkit/opaque_widget.h"
#include "toolkit/text_field_style.h"

namespace lumivik {

namespace {

// Qt keeps an undo step for every character typed, pasted or removed and never lets them go. An
// edit adds at most one step per character of the text before and after it; a field drops its
// history once these add up to this many.
constexpr qsizetype UndoBudget = 1 << 16;

// A line edit whose context menu pastes through the field. Qt's own menu would ask the clipboard
// whether it holds text before it opens, and wait as long for an owner that does not answer.
class FieldEdit : public OpaqueWidget<QLineEdit> {
public:
    FieldEdit(QWidget* parent, std::function<void(PasteSource)> paste)
        : OpaqueWidget<QLineEdit>(parent), paste_(std::move(paste)) {}

protected:
    // The middle button pastes the primary selection, where there is one, as Qt's would.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection()) {
            QLineEdit::mouseReleaseEvent(event);
            return;
        }
        if (isReadOnly())
            return;
        deselect();
        paste_(PasteSource::Selection);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const bool editable = !isReadOnly();
        const bool selected = hasSelectedText();
        Add(*menu, tr("&Undo"), QKeySequence::Undo, editable && isUndoAvailable(),
            [this] { undo(); });
        Add(*menu, tr("&Redo"), QKeySequence::Redo, editable && isRedoAvailable(),
            [this] { redo(); });
        menu->addSeparator();
        Add(*menu, tr("Cu&t"), QKeySequence::Cut, editable && selected, [this] { cut(); });
        Add(*menu, tr("&Copy"), QKeySequence::Copy, selected, [this] { copy(); });
        Add(*menu, tr("&Paste"), QKeySequence::Paste, editable,
            [this] { paste_(PasteSource::Clipboard); });
        Add(*menu, tr("Delete"), QKeySequence::UnknownKey, editable && selected, [this] { del(); });
        menu->addSeparator();
        Add(*menu, tr("Select All"), QKeySequence::SelectAll, !text().isEmpty(),
            [this] { selectAll(); });
        menu->popup(event->globalPos());
    }

private:
    static void Add(QMenu& menu, const QString& caption, QKeySequence::StandardKey key,
                    bool enabled, const std::function<void()>& run) {
        const QKeySequence shortcut(key);
        QAction* action = menu.addAction(
            shortcut.isEmpty() ? caption
                               : caption + u'\t' + shortcut.toString(QKeySequence::NativeText));
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, &menu, run);
    }

    std::function<void(PasteSource)> paste_;
};

} // namespace

TextField::TextField(Form& form, QString name, int tabIndex, QWidget* parent)
    : Control(form, std::move(name), tabIndex),
      edit_(new FieldEdit(parent, [this](PasteSource source) {
          form_.Dispatch(*this, "paste", [this, source] { PasteClipboard(source); });
      })) {
    edit_->setObjectName(Name());
    edit_->setStyle(&TextFieldStyle::Shared());
    // The layer moves the focus itself, after validation, so Qt must not do it on a click.
    edit_->setFocusPolicy(Qt::TabFocus);
    // A field has no length limit of its own; typing limits are kept in the key and paste path.
    edit_->setMaxLength(std::numeric_limits<int>::max());
    // One pixel between the frame and the text, as a classic edit control has; Qt leaves two.
    edit_->setTextMargins(-1, 0, -1, 0);
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] { UserEdited(); });
}

QWidget* TextField::Widget() const {
    return edit_;
}

QString TextField::Text() const {
    return edit_->text();
}

void TextField::SetText(const QString& text) {
    if (text == edit_->text())
        return;
    {
        const QSignalBlocker blocker(edit_);
        edit_->setText(text);
        // A field that is not being typed in shows a new text from its start, as a classic edit
        // control does; Qt would put the caret at the end and scroll the start out of a narrow
        // field.
        if (form_.ActiveControl() != this)
            edit_->setCursorPosition(0);
    }
    shownText_ = text;
    undoWeight_ = 0;
    if (onChange)
        onChange();
}

// A paste or keystroke that would pass the typing limit keeps as much of the new text as fits,
// as a limited edit control does; a longer text written from code may still be shortened.
QString TextField::WithinTypingLimit(const QString& edited, int& cursor) const {
    const QString& before = shownText_;
    // The caret stands just after what was typed or pasted: what follows it was there before.
    qsizetype suffix = edited.size() - edit_->cursorPosition();
    if (suffix > before.size() || !before.endsWith(QStringView(edited).right(suffix)))
        suffix = 0;
    qsizetype prefix = 0;
    while (prefix < before.size() - suffix && prefix < edited.size() - suffix &&
           before[prefix] == edited[prefix])
        ++prefix;
    const qsizetype inserted = edited.size() - prefix - suffix;
    const qsizetype room = std::max<qsizetype>(0, typingLimit_ - (edited.size() - inserted));
    const qsizetype kept = std::min(inserted, room);
    cursor = static_cast<int>(prefix + kept);
    return edited.left(prefix) + edited.mid(prefix, kept) + edited.right(suffix);
}

void TextField::UserEdited() {
    QString text = edit_->text();
    if (typingLimit_ > 0 && text.size() > typingLimit_ && text.size() > shownText_.size()) {
        int cursor = 0;
        text = WithinTypingLimit(text, cursor);
        const QSignalBlocker blocker(edit_);
        edit_->setText(text);
        edit_->setCursorPosition(cursor);
        if (text == shownText_)
            return;
    }
    undoWeight_ += shownText_.size() + text.size();
    if (undoWeight_ > UndoBudget)
        DropUndoHistory();
    shownText_ = text;
    Raise("change", onChange);
}

// Qt's line edit forgets its history when its text is set.
void TextField::DropUndoHistory() {
    const int cursor = edit_->cursorPosition();
    const QSignalBlocker blocker(edit_);
    edit_->setText(edit_->text());
    edit_->setCursorPosition(cursor);
    undoWeight_ = 0;
}

int TextField::SelStart() const {
    return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}

int TextField::SelLength() const {
    return static_cast<int>(edit_->selectedText().size());
}

void TextField::SetSelection(int start, int length) {
    edit_->setSelection(start, length);
}

void TextField::SelectAll() {
    SetSelection(0, static_cast<int>(Text().size()));
}

void TextField::SetReadOnly(bool readOnly) {
    edit_->setReadOnly(readOnly);
}

void TextField::SetAlignment(Qt::Alignment alignment) {
    edit_->setAlignment(alignment);
}

void TextField::RaiseValidate(bool& cancel) {
    if (onValidate)
        onValidate(cancel);
}

std::optional<std::int16_t> TextField::CharacterCode(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return std::nullopt;
    default:
        break;
    }
    const QString text = event.text();
    if (text.size() != 1 || text.at(0).unicode() == 127)
        return std::nullopt;
    const char16_t code = text.at(0).unicode();
    // Characters outside the 8-bit code page arrive as a question mark.
    return static_cast<std::int16_t>(code < 256 ? code : u'?');
}

std::int16_t TextField::RaiseKeyPress(std::int16_t typed) {
    std::int16_t keyAscii = typed;
    Raise("key press", [&] { onKeyPress(keyAscii); });
    return keyAscii;
}

// A paste key that passed the key-press handler pastes through the bounded read, never Qt's.
bool TextField::FilterKey(const QKeyEvent& event) {
    if (const std::optional<std::int16_t> typed =
            onKeyPress ? CharacterCode(event) : std::nullopt) {
        const std::int16_t keyAscii = RaiseKeyPress(*typed);
        if (keyAscii != *typed) {
            if (keyAscii >= 32 && keyAscii < 256 && !edit_->isReadOnly())
                edit_->insert(QString(QChar(static_cast<char16_t>(keyAscii))));
            return true;
        }
    }
    if (!event.matches(QKeySequence::Paste))
        return false;
    PasteClipboard(PasteSource::Clipboard);
    return true;
}

qsizetype TextField::PasteRoom() const {
    const qsizetype kept = edit_->text().size() - edit_->selectedText().size();
    return std::max<qsizetype>(0, (typingLimit_ > 0 ? typingLimit_ : LargestPaste) - kept);
}

void TextField::Paste(const QString& text) {
    if (edit_->isReadOnly())
        return;
    const qsizetype room = PasteRoom();
    QString kept;
    kept.reserve(std::min(room, text.size()));
    for (qsizetype i = 0; i < text.size() && kept.size() < room; ++i) {
        if (text[i].category() != QChar::Other_Control)
            kept += text[i];
    }
    // A surrogate pair cut in two would leave half a character.
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    edit_->insert(kept);
}

void TextField::PasteClipboard(PasteSource source) {
    const qsizetype room = PasteRoom();
    if (edit_->isReadOnly() || room == 0)
        return;
    // Twice the room, so that control characters left out leave some of the rest to take.
    const PastedText pasted = form_.Clipboard().TextToPaste(2 * room, source);
    if (!pasted.text) {
        qCWarning(Reports).noquote() << QStringLiteral("nothing pasted: ") + pasted.failure;
        return;
    }
    Paste(*pasted.text);
}

// Characters composed by the input method (dead keys, compose sequences) arrive as one commit
// text instead of key presses; each of them passes the key-press handler all the same.
void TextField::FilterComposed(QInputMethodEvent& event) {
    if (!onKeyPress || event.commitString().isEmpty())
        return;
    QString kept;
    for (const QChar character : event.commitString()) {
        const char16_t unicode = character.unicode();
        const auto typed = static_cast<std::int16_t>(unicode < 256 ? unicode : u'?');
        const std::int16_t keyAscii = RaiseKeyPress(typed);
        if (keyAscii == typed)
            kept += character;
        else if (keyAscii >= 32 && keyAscii < 256)
            kept += QChar(static_cast<char16_t>(keyAscii));
    }
    event.setCommitString(kept, event.replacementStart(), event.replacementLength());
}

} // namespace lumivik
