// SPDX-License-Identifier: GPL-3.0-or-later
// The program over Qt: Qt's start, then start-up and the main loop.
// Shared by the program's entry point and the start-up benchmarks; the
// tests of the real windows prepare Qt's application the same way.
#include "app/start_qt.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/program.h"
#include "frame/qt_toolkit.h"
#include "resources/embedded.h"

namespace {

const char* program = "sparvik";

// How the user can start this very program again from where they stand: the
// bare name when the shell found it on PATH, else its absolute path.
std::string program_path() {
    namespace fs = std::filesystem;
    const std::string name = program;
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) self = fs::absolute(name, error);
    if (error || self.empty()) return "sparvik";
    if (name.find('/') == std::string::npos) {
        const char* path = std::getenv("PATH");
        std::string_view directories = path != nullptr ? path : "";
        while (!directories.empty()) {
            const std::size_t end = std::min(directories.find(':'), directories.size());
            const fs::path candidate = fs::path(directories.substr(0, end)) / name;
            if (fs::equivalent(candidate, self, error)) return name;
            directories.remove_prefix(std::min(end + 1, directories.size()));
        }
    }
    return self.string();
}

// Quoted for a POSIX shell when it holds anything beyond the usual path letters.
std::string shell_word(const std::string& word) {
    const bool plain = std::all_of(word.begin(), word.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || std::strchr("/._+-", c) != nullptr;
    });
    if (plain && !word.empty()) return word;
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

void say_no_display() {
    std::fprintf(stderr,
                 "Sparvik needs a graphical display and found none; on a machine without one, run it under a "
                 "virtual display: xvfb-run -a %s (on Debian: apt-get install xvfb)\n",
                 shell_word(program_path()).c_str());
}

// What Qt says while it starts is held back, so that a start that fails
// gives our sentence first, and a display that cannot be reached gives it
// alone.
struct Starting {
    std::string said;
    bool display_unreachable = false;
};
Starting* starting = nullptr;

// Without a display Qt would abort with a long message of its own.
bool display_missing() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return !set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

// A platform plugin that cannot start, for any other reason than an X
// display out of reach, is named with Qt's own words: the display sentence
// and its advice would fail the same way. Qt's advice to reinstall is left
// out; its list of the plugins there are stays.
void say_platform_failed(const QString& fatal) {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const std::string named =
        chosen != nullptr && *chosen != '\0' ? " \"" + std::string(chosen) + "\" (from QT_QPA_PLATFORM)" : "";
    std::string reason = starting->said;
    for (const QString& line : fatal.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.contains(QLatin1String("Reinstalling"))) reason += line.toLocal8Bit().toStdString() + "\n";
    }
    std::fprintf(stderr, "Sparvik could not start Qt's platform plugin%s; Qt says:\n%s", named.c_str(), reason.c_str());
}

// A platform that cannot start shows up as a fatal message while the
// application starts; X's plugin says first when its display is out of
// reach.
void on_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category != nullptr && std::strcmp(context.category, "qt.qpa.xcb") == 0 &&
        message.startsWith(QLatin1String("could not connect to display"))) {
        starting->display_unreachable = true;
    }
    if (type == QtFatalMsg) {
        if (starting->display_unreachable) {
            say_no_display();
        } else {
            say_platform_failed(message);
        }
        std::_Exit(1);
    }
    starting->said += qFormatLogMessage(type, context, message).toLocal8Bit().toStdString() + "\n";
}

}  // namespace

namespace sparvik::app {

void prepare_application() {
    QApplication::setQuitOnLastWindowClosed(false);  // the main loop decides when the program ends
    // X11's window class, so that docks group the windows under the menu entry.
    QCoreApplication::setApplicationName(QStringLiteral("sparvik"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Sparvik"));  // its menu entry and icon on Wayland
    if (QImage icon = frame::QtToolkit::decode_image(resources::icon_png); !icon.isNull()) {
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(std::move(icon))));
    }
    // Qt's own texts (a field's context menu, standard buttons) in the
    // program's language, whatever the user's locale; English where the
    // translation is not installed. Newer Qt splits it into qtbase_sv.
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(QStringLiteral("qtbase_sv"), folder) || translator->load(QStringLiteral("qt_sv"), folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

int run_on_qt(int argc, char* argv[], const std::function<void(frame::QtToolkit&)>& started) {
    if (argc > 0 && argv[0] != nullptr) program = argv[0];
    if (display_missing()) {
        say_no_display();
        return 1;
    }
    Starting held;
    starting = &held;
    const QtMessageHandler previous = qInstallMessageHandler(on_message);
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);
    starting = nullptr;
    std::fputs(held.said.c_str(), stderr);
    prepare_application();

    frame::QtToolkit toolkit;
    if (started) started(toolkit);
    try {
        return run_program(toolkit);
    } catch (const frame::Stopped&) {
        return 0;  // the desktop ended the application
    }
}

}  // namespace sparvik::app
