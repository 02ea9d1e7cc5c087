#include "window/frm_rgb.h"

#include "colour/colour_codes.h"
#include "platform/clipboard_keeper.h"
#include "platform/desktop_colour_picker.h"
#include "platform/question_box.h"
#include "platform/screen_reader.h"
#include "toolkit/buttons.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/static_controls.h"
#include "toolkit/text_field.h"
#include "window/accessible_names.h"
#include "window/design_builder.h"
#include "window/magnifier.h"
#include "window/window_icon.h"

#include <QScopeGuard>
#include <QWidget>

namespace lumivik {

frmRGB::frmRGB(Platform platform)
    : platform_(platform), form_(platform.systemColours, platform.clipboardReader) {
    form_.Window()->setObjectName(QStringLiteral("frmRGB"));
    form_.SetCaption(QStringLiteral("Spektrova v1.0"));
    form_.SetBackColour(WindowBackColour);
    form_.Window()->setFixedSize(ClientWidthTwips / TwipsPerPixel,
                                 ClientHeightTwips / TwipsPerPixel);
    form_.Present();
    // Finding the theme's icon reads the whole icon theme from disk: the first picture need not
    // wait for it.
    form_.AfterFirstPicture([this] { form_.Window()->setWindowIcon(WindowIcon()); });
    BuildDesign(form_, DesignTable());
    NameForAssistiveTools(form_);
    FindControls();
    WireCurrentColourPanel();
    WireMenuPanel();
    WireCapturePanel();
    WireLightnessPanel();
    WireConverterPanel();
    WireFavouritesPanel();
    form_.onUnload = [this] { Form_Unload(); };
}

// A pick still armed ends with the window, and an answer from the desktop's picker must not
// reach a window that is gone.
frmRGB::~frmRGB() {
    if (CaptureArmed && platform_.screen)
        platform_.screen->EndPick();
    if (desktopPickOpen_)
        platform_.desktopPicker->Abandon();
}

void frmRGB::FindControls() {
    auto find = [this]<typename T>(T*& control, const char* name) {
        control = form_.Get<T>(QString::fromUtf8(name));
        Q_ASSERT(control);
    };
    find(sldRed, "sldRed");
    find(sldGreen, "sldGreen");
    find(sldBlue, "sldBlue");
    find(hLite, "hLite");
    find(lblR, "lblR");
    find(lblG, "lblG");
    find(lblB, "lblB");
    find(lblR1, "lblR1");
    find(lblG1, "lblG1");
    find(lblB1, "lblB1");
    find(lblDL, "lblDL");
    find(lblRp, "lblRp");
    find(Label6, "Label6");
    find(Label10, "Label10");
    find(Label12, "Label12");
    find(lblColorBox, "lblColorBox");
    find(picCurColor, "picCurColor");
    for (std::size_t i = 0; i < picFavorite.size(); ++i)
        picFavorite[i] = form_.Get<PictureBox>(QStringLiteral("picFavorite(%1)").arg(i));
    find(txtHexValue, "txtHexValue");
    find(txtHtmlValue, "txtHtmlValue");
    find(txtLongValue, "txtLongValue");
    find(txtVbValue, "txtVbValue");
    find(txtVbQbValue, "txtVbQbValue");
    find(txtNumChars, "txtNumChars");
    find(decRed, "decRed");
    find(decGreen, "decGreen");
    find(decBlue, "decBlue");
    find(hexRed, "hexRed");
    find(hexGreen, "hexGreen");
    find(hexBlue, "hexBlue");
    find(decColor, "decColor");
    find(HexColor, "HexColor");
    find(chkAutoCopy, "chkAutoCopy");
    find(chkCapture, "chkCapture");
    find(optDecimal, "optDecimal");
    find(optHex, "optHex");
    find(optHtm, "optHtm");
    find(OptVB, "OptVB");
    find(cmdRandom, "cmdRandom");
    find(avsluta, "avsluta");
    find(minimera, "minimera");
}

void frmRGB::Open() {
    form_.Dispatch(QStringLiteral("load"), [this] { Form_Load(); });
    form_.Show();
}

void frmRGB::Form_Load() {
    LoadSettings();
}

// The copied code is kept after the settings are saved, and kept even when they could not be.
void frmRGB::Form_Unload() {
    const auto keepClipboard = qScopeGuard([this] { platform_.clipboardKeeper.KeepAfterExit(); });
    SaveSettingsAtClose();
}

// A question about a failed save that is open gets no answer now.
void frmRGB::CloseUnattended() {
    unattended_ = true;
    if (askingAboutSave_)
        platform_.questions.Dismiss();
    else
        form_.Close();
}

void frmRGB::SaveForSession() {
    form_.Dispatch(QStringLiteral("session save"), [this] { SaveSettings(); });
}

QString frmRGB::spy_colorqb() const {
    return QString::fromStdString(QbIndexText(picCurColor->BackColour()));
}

QString frmRGB::spy_colorvb() const {
    return QString::fromStdString(VbColourName(picCurColor->BackColour()));
}

} // namespace lumivik
