/*
 * Puts the window together and ties its load, unload and session save to the settings panel. The
 * constructor builds the designed controls first and then the panels, which find their controls by
 * name and are handed the earlier panels they call. The remaining methods pass a question on to
 * the panel or function that can answer it.
 */
#include "window/frm_rgb.h"

#include <QScopeGuard>
#include <QWidget>

#include "colour/hex_text.h"
#include "platform/clipboard_keeper.h"
#include "window/accessible_names.h"
#include "window/capture_panel.h"
#include "window/converter_panel.h"
#include "window/current_colour_panel.h"
#include "window/design_builder.h"
#include "window/favourites_panel.h"
#include "window/lightness_panel.h"
#include "window/menu_panel.h"
#include "window/settings_panel.h"
#include "window/window_icon.h"

namespace lumivik {

frmRGB::frmRGB(Platform platform)
    : platform_(platform), form_(platform.systemColours, platform.clipboardReader) {
    form_.Window()->setObjectName(QStringLiteral("frmRGB"));
    form_.SetCaption(QStringLiteral("Spektrova v1.0"));
    form_.SetBackColour(WindowBackColour);
    form_.Window()->setFixedSize(ClientWidthTwips / TwipsPerPixel,
                                 ClientHeightTwips / TwipsPerPixel);
    form_.Present();
    // The icon's pictures are decoded from the program's resources: the first picture need not
    // wait for them.
    form_.AfterFirstPicture([this] { form_.Window()->setWindowIcon(WindowIcon()); });
    // Has to precede the panels: constructors such as LightnessPanel's assign handlers to the
    // controls they look up, and with assertions compiled out a control not yet built would be a
    // null pointer.
    BuildDesign(form_, DesignTable());
    NameForAssistiveTools(form_);
    converter_ =
        std::make_unique<ConverterPanel>(form_, platform_.beeper, platform_.systemColours, state_);
    currentColour_ = std::make_unique<CurrentColourPanel>(form_, platform_.clipboard,
                                                          platform_.beeper, *converter_);
    menu_ = std::make_unique<MenuPanel>(form_);
    const CaptureServices captureServices{.screen = *platform_.screen,
                                          .pointer = platform_.pointer,
                                          .pointerGrab = platform_.pointerGrab,
                                          .desktopPicker = platform_.desktopPicker};
    capture_ = std::make_unique<CapturePanel>(form_, captureServices, state_, *converter_);
    lightness_ = std::make_unique<LightnessPanel>(form_, state_, *currentColour_, *converter_);
    favourites_ =
        std::make_unique<FavouritesPanel>(form_, platform_.random, *currentColour_, *converter_);
    settings_ = std::make_unique<SettingsPanel>(form_, platform_.settings, platform_.questions,
                                                *currentColour_);
    // Attached last, because Form_Unload uses settings_, which is null until that panel is made.
    form_.onUnload = [this] { Form_Unload(); };
}

// Defined here because deleting through the unique_ptr members needs the panels' complete types,
// which the class's header only forward-declares.
frmRGB::~frmRGB() = default;

void frmRGB::Open() {
    form_.Dispatch(QStringLiteral("load"), [this] { Form_Load(); });
    form_.Show();
}

void frmRGB::Form_Load() {
    settings_->LoadSettings();
}

// The copied code is kept after the settings are saved, and kept even when they could not be.
void frmRGB::Form_Unload() {
    const auto keepClipboard = qScopeGuard([this] { platform_.clipboardKeeper.KeepAfterExit(); });
    settings_->SaveSettingsAtClose();
}

// A question about a failed save that is open gets no answer now.
void frmRGB::CloseUnattended() {
    // False means that no close is waiting, so one starts here. True means that a close is already
    // held inside SaveSettingsAtClose and goes on by itself once its question is dismissed.
    if (!settings_->AskNoMore())
        form_.Close();
}

void frmRGB::SaveForSession() {
    // Calls SaveSettings directly, so a failed write goes to the form's boundary with no question
    // and no second try.
    form_.Dispatch(QStringLiteral("session save"), [this] { settings_->SaveSettings(); });
}

PackedColour frmRGB::spy_color() {
    return capture_->spy_color();
}

QString frmRGB::spy_colorqb() const {
    return currentColour_->spy_colorqb();
}

QString frmRGB::spy_colorvb() const {
    return currentColour_->spy_colorvb();
}

QString frmRGB::Dec2Hex(const std::int32_t& deci) const {
    // The bare name would find this member instead of the free function.
    return QString::fromStdString(lumivik::Dec2Hex(deci));
}

} // namespace lumivik
