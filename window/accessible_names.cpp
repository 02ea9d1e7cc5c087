/*
 * Fills in the accessible naming of the form's controls from two constant tables and one numbered
 * run of swatches. Each control is looked up by name and gets either a link to its caption label
 * or a name of its own, with a mark for swatches. The controls and labels must be in the form
 * before this runs.
 */
#include "window/accessible_names.h"

#include "toolkit/control.h"
#include "toolkit/form.h"
#include "window/design_table.h"

namespace lumivik {

namespace {

struct CaptionedBy {
    const char* control;
    const char* label;
};

// Each control beside the caption that names it on screen.
constexpr CaptionedBy Captioned[] = {
    {"sldRed", "lblRedLbl"},    {"sldGreen", "lblGreenLbl"},    {"sldBlue", "lblBlueLbl"},
    {"hLite", "Label7"},        {"txtHexValue", "lblValueLbl"}, {"txtHtmlValue", "Label5"},
    {"txtLongValue", "Label1"}, {"txtVbValue", "Label11"},      {"txtVbQbValue", "Label12"},
    {"Text1", "Frame1"},
};

struct OwnName {
    const char* control;
    const char* name;
    bool swatch;
};

// Controls that nothing visible names: the converter's fields (only the packed value has a
// caption of its own beside it), the unseen fields, the swatches and the value labels.
constexpr OwnName Named[] = {
    {"decRed", "Röd decimal", false},
    {"decGreen", "Grön decimal", false},
    {"decBlue", "Blå decimal", false},
    {"hexRed", "Röd hex", false},
    {"hexGreen", "Grön hex", false},
    {"hexBlue", "Blå hex", false},
    {"decColor", "LONG & värde", false},
    {"HexColor", "Hex färgkod", false},
    {"txtNumChars", "Antal siffror", false},
    {"lblR1", "Rött värde", false},
    {"lblG1", "Grönt värde", false},
    {"lblB1", "Blått värde", false},
    {"lblDL", "Ljushetsvärde", false},
    {"picCurColor", "Aktuell färg", true},
    {"lblRp", "Aktuell färg runt standardfärgerna", true},
    {"lblR", "Röd kanal", true},
    {"lblG", "Grön kanal", true},
    {"lblB", "Blå kanal", true},
    {"lblColorBox", "Vald färg", true},
};

} // namespace

void NameForAssistiveTools(Form& form) {
    auto find = [&form](const char* name) {
        Control* control = form.Find(QString::fromUtf8(name));
        // Stops a debug build at a name the form does not know, so renaming a control means
        // changing its row in the tables too.
        Q_ASSERT(control);
        return control;
    };
    // Links the label control itself rather than copying its text.
    for (const CaptionedBy& row : Captioned)
        find(row.control)->accessibleNaming.labelledBy = find(row.label);
    for (const OwnName& row : Named) {
        Control::AccessibleNaming& naming = find(row.control)->accessibleNaming;
        // The table holds narrow literals with letters such as å and ö, so they are decoded as
        // UTF-8.
        naming.name = QString::fromUtf8(row.name);
        naming.swatch = row.swatch;
    }
    // Control indexes count from 0 and the names from 1: picFavorite(0) becomes "Standardfärg 1".
    for (int index = 0; index < FavouriteCount; ++index) {
        Control::AccessibleNaming& naming =
            find(QStringLiteral("picFavorite(%1)").arg(index).toUtf8().constData())
                ->accessibleNaming;
        naming.name = QStringLiteral("Standardfärg %1").arg(index + 1);
        naming.swatch = true;
    }
}

} // namespace lumivik
