// SPDX-License-Identifier: MIT
#include "app/window/HandlerGuard.h"
#include "app/window/MainForm.h"
#include "app/window/ModalBoxes.h"
#include "app/window/Pictures.h"
#include "app/window/VerbaloomApplication.h"

#include "thesaurus/LanguageRequest.h"
#include "thesaurus/WordNetExceptions.h"
#include "thesaurus/mythes/ThesaurusLanguage.h"
#include "util/XdgFolders.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSettings>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

const char helpText[] =
    "Usage: verbaloom [-h | --help] [-v | --version] [--language LL_CC]\n"
    "\n"
    "Opens the Verbaloom window: type up to ten seed words, pick an expansion\n"
    "level and press Generate for a column of synonyms per seed word. The\n"
    "drop-downs below the buttons choose the thesaurus's language (any MyThes\n"
    "thesaurus installed, such as Debian's mythes-* packages; English by\n"
    "default, mythes-en-us), the kind of word and which related words to show.\n"
    "The language chosen there is kept for the next run, in\n"
    "~/.config/verbaloom/verbaloom.conf.\n"
    "\n"
    "Options:\n"
    "  -h, --help         shows this text.\n"
    "  -v, --version      shows the version.\n"
    "  --language LL_CC   the thesaurus of that language (de_DE, pt_BR, ...) for\n"
    "                     this run only; the language kept is left as it is.\n"
    "                     Case and - for _ do not matter (de-de). A language\n"
    "                     alone takes its home region where that thesaurus is\n"
    "                     installed (de: de_DE, en: en_US, pt: pt_PT, no: nb_NO),\n"
    "                     else the first of the language's installed.\n"
    "Qt's own options (-platform, -style, ...) are passed on to Qt.\n";

// What the command line asks of the window; an exit status when it asks for
// no window at all.
struct StartOptions {
    std::optional<int> exitStatus;
    QString language;
};

int usageError(const QString& message) {
    std::fprintf(stderr, "verbaloom: %s\n", message.toLocal8Bit().constData());
    return 2;
}

// --help, --version and a --language that cannot be served are answered
// before the application object exists: it needs a display, and these must
// work without one. Every other argument is left to Qt, which knows its own
// (-platform, -style, ...).
StartOptions readStartOptions(int argc, char** argv) {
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
    const QCommandLineOption languageOption(QStringLiteral("language"), QString(),
                                            QStringLiteral("LL_CC"));
    parser.addOptions({helpOption, versionOption, languageOption});
    // Fails on Qt's own options, which are not ours to judge.
    parser.parse(arguments);
    StartOptions start;
    if (parser.isSet(helpOption)) {
        std::fputs(helpText, stdout);
        start.exitStatus = EXIT_SUCCESS;
    } else if (parser.isSet(versionOption)) {
        std::fputs("verbaloom " VERBALOOM_VERSION "\n", stdout);
        start.exitStatus = EXIT_SUCCESS;
    } else if (parser.isSet(languageOption)) {
        const QString spelling = parser.value(languageOption);
        start.language = LanguageRequest::tagOf(spelling);
        if (start.language.isEmpty() && LanguageRequest::isLanguage(spelling))
            start.exitStatus = usageError(LanguageRequest::unknownLanguageMessage(spelling));
        else if (!ThesaurusLanguage::isTag(start.language))
            start.exitStatus = usageError(QStringLiteral("--language takes a language tag such as "
                                                         "de_DE or pt_BR, or a language such as "
                                                         "de, not \"%1\". %2")
                                              .arg(spelling, LanguageRequest::installedList()));
        else if (!ThesaurusLanguage(start.language).thesaurusFiles())
            start.exitStatus = usageError(QStringLiteral("%1. %2").arg(
                ThesaurusLanguage(start.language).thesaurusNotFoundMessage(),
                LanguageRequest::installedList()));
    }
    return start;
}

} // namespace

int main(int argc, char** argv) {
    const StartOptions options = readStartOptions(argc, argv);
    if (options.exitStatus)
        return *options.exitStatus;

    VerbaloomApplication app(argc, argv);
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.verbaloom.verbaloom"));
    ModalBoxes startupBoxes;
    bool started = false;
    runGuarded(startupBoxes, [&] {
        app.setWindowIcon(Pictures::productIcon());
        started = true;
    });
    if (!started)
        return EXIT_FAILURE;

    // The user's own settings file: ~/.config/verbaloom/verbaloom.conf.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, XdgFolders::configHome());
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("verbaloom"),
                       QStringLiteral("verbaloom"));
    TfrmMain frmMain(nullptr, nullptr,
                     {&settings, options.language, WordNetExceptions::installedFolder()});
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
