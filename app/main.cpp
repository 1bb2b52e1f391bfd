// SPDX-License-Identifier: MIT
#include "app/HandlerGuard.h"
#include "app/MainForm.h"
#include "app/ModalBoxes.h"
#include "app/Pictures.h"
#include "app/VerbaloomApplication.h"

#include "thesaurus/ThesaurusLanguage.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

const char helpText[] =
    "Usage: verbaloom [-h | --help] [-v | --version]\n"
    "\n"
    "Opens the Verbaloom window: type up to ten seed words, pick an expansion\n"
    "level and press Generate for a column of synonyms per seed word, from the\n"
    "English thesaurus (Debian package mythes-en-us).\n"
    "\n"
    "Options:\n"
    "  -h, --help     shows this text.\n"
    "  -v, --version  shows the version.\n"
    "Qt's own options (-platform, -style, ...) are passed on to Qt.\n";

// --help and --version are answered before the application object exists: it
// needs a display, and these must work without one. Every other argument is
// left to Qt, which knows its own (-platform, -style, ...).
std::optional<int> answerWithoutWindow(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    // Qt's options are words after one dash; read as short options, the v of
    // -reverse would ask for the version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({helpOption, versionOption});
    // Fails on Qt's own options, which are not ours to judge.
    parser.parse(arguments);
    if (parser.isSet(helpOption)) {
        std::fputs(helpText, stdout);
        return EXIT_SUCCESS;
    }
    if (parser.isSet(versionOption)) {
        std::fputs("verbaloom " VERBALOOM_VERSION "\n", stdout);
        return EXIT_SUCCESS;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> answered = answerWithoutWindow(argc, argv))
        return *answered;

    VerbaloomApplication app(argc, argv);
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.verbaloom.verbaloom"));
    ModalBoxes startupBoxes;
    bool started = false;
    runGuarded(startupBoxes, [&] {
        app.setWindowIcon(Pictures::productIcon());
        registerThesaurusServerClass(ThesaurusLanguage::usEnglish().serverClass());
        started = true;
    });
    if (!started)
        return EXIT_FAILURE;

    TfrmMain frmMain;
    app.setReportBoxes(&frmMain.modalBoxes());
    if (frmMain.closeRequested()) {
        frmMain.close();
        return EXIT_FAILURE;
    }
    frmMain.show();
    const int result = app.exec();
    app.setReportBoxes(nullptr);
    return result;
}
