#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStringList>

#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/text_field.h"
#include "window_fixture.h"

namespace lumivik::test {

// The converter's fields in the order the tests list their texts.
inline const char* const ConverterFields[] = {"decRed",  "hexRed",  "decGreen", "hexGreen",
                                              "decBlue", "hexBlue", "decColor", "HexColor"};

// decRed decGreen decBlue hexRed hexGreen hexBlue decColor HexColor txtVbValue, joined by
// blanks, an empty text shown as "-": one line that a failing comparison prints whole.
inline QString ConverterTexts(const WindowFixture& f) {
    QStringList texts;
    for (const char* name : {"decRed", "decGreen", "decBlue", "hexRed", "hexGreen", "hexBlue",
                             "decColor", "HexColor", "txtVbValue"}) {
        const QString text = f.Get<TextField>(name)->Text();
        texts << (text.isEmpty() ? QStringLiteral("-") : text);
    }
    return texts.join(QLatin1Char(' '));
}

// The colour of the three sliders, and the current colour, as packed values.
inline PackedColour SliderColour(const WindowFixture& f) {
    return Compose(f.Get<ScrollBar>("sldRed")->Value(), f.Get<ScrollBar>("sldGreen")->Value(),
                   f.Get<ScrollBar>("sldBlue")->Value());
}
inline PackedColour CurrentColour(const WindowFixture& f) {
    return f.Get<PictureBox>("picCurColor")->BackColour();
}

inline QLineEdit* LineEditOf(const WindowFixture& f, const char* name) {
    return qobject_cast<QLineEdit*>(f.WidgetOf(name));
}

// A paste from the context menu: it replaces the selection and passes no key filter.
inline void Paste(const WindowFixture& f, const char* name, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    LineEditOf(f, name)->paste();
}

} // namespace lumivik::test
