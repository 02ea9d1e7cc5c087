#pragma once

#include <memory>

#include "platform/beeper.h"
#include "platform/clipboard_keeper.h"
#include "platform/clipboard_reader.h"
#include "platform/desktop_colour_picker.h"
#include "platform/input_grab.h"
#include "platform/loader/desktop_session.h"
#include "platform/loader/platform_loader.h"
#include "platform/pointer_grab.h"
#include "platform/pointer_mover.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_file_watcher.h"
#include "platform/qt/qt_question_box.h"
#include "platform/screen_reader.h"
#include "platform/standard/mersenne_twister_source.h"
#include "platform/system_colours.h"
#include "settings/qsettings_store.h"

namespace lumivik {

// The backends for one desktop session, each made once. Where an X11 backend cannot reach the
// display, or the build has none for the desktop, Qt's own takes its place. Needs the
// application object.
class BackendBundle : public DesktopPlatform {
public:
    explicit BackendBundle(DesktopSession session);

    Platform Services() override;

private:
    QtClipboard clipboard_;
    std::unique_ptr<ClipboardReader> clipboardReader_;
    std::unique_ptr<Beeper> beeper_;
    std::unique_ptr<SystemColours> systemColours_;
    std::unique_ptr<ScreenReader> screen_;
    std::unique_ptr<PointerMover> pointer_;
    std::unique_ptr<DesktopColourPicker> desktopPicker_;
    std::unique_ptr<InputGrab> inputGrab_;
    MersenneTwisterSource random_;
    // The user's INI file: $XDG_CONFIG_HOME/Lumivik/<application>.ini, on Windows
    // %APPDATA%\Lumivik\<application>.ini.
    QSettingsStore settings_;
    std::unique_ptr<PointerGrab> pointerGrab_;
    QtQuestionBox questions_;
    std::unique_ptr<ClipboardKeeper> clipboardKeeper_;
    QtFileWatcher fileWatcher_;
};

} // namespace lumivik
