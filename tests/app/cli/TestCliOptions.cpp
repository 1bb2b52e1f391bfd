// SPDX-License-Identifier: MIT
// verbaloom-cli's table of options: the parser and the help on a table of the
// tests' own, with a repeatable option and actions; the actions of the real
// table reading the groups up to their own.

#include "app/cli/CliArguments.h"
#include "app/cli/CliOption.h"
#include "app/cli/CliOptions.h"

#include <QTest>

// Checks the command-line options in two layers. First the generic parser and the help text run on
// a small table made here, so their results do not depend on the program's real options. Then
// CliOptions::parse runs on the real table, and the data rows show which action wins and how far
// it reads the other options. Both data-driven tests pass their argument lists through
// commandLine, which puts a program name in front. The declaration below lets an Action travel in
// a test data column.
Q_DECLARE_METATYPE(CliOptions::Action)

namespace {

using Action = CliOptions::Action;
using Group = CliOption::Group;
using Kind = CliOption::Kind;

// The help texts start in column 22, and a null help keeps an option out of the output. An entry
// wider than that, such as the 24 characters of the indented --a-name-of-twenty-one, gets a line
// of its own. The action of list-meanings is borrowed from the real enum and is told apart here by
// its name.
const CliOption testTable[] = {
    {"level", Kind::Value, Group::Output, "N", "a number.\nDefault 1."},
    {"meanings", Kind::Repeatable, Group::Meanings, "SEED=N",
     "the meaning N of SEED;\nonce for each seed."},
    {"list-meanings", Kind::Action, Group::Seeds, nullptr, "lists them.", 0, Action::ListLanguages},
    {"quiet", Kind::Flag, Group::Seeds, nullptr, "no progress line."},
    {"hidden", Kind::Flag, Group::Cache, nullptr, nullptr},
    {"a-name-of-twenty-one", Kind::Flag, Group::Stems, nullptr, "below its name."},
    {"help", Kind::Action, Group::Program, nullptr, "shows this text.", 'h', Action::Help},
};

// The parser takes the first argument for the program's name and does not count it among the
// words, so it must be there.
QStringList commandLine(const QStringList& arguments) {
    return QStringList{QStringLiteral("verbaloom-cli")} + arguments;
}

} // namespace

class TestCliOptions : public QObject {
    Q_OBJECT

private slots:
    void arguments_takeEachKindOfOption_data();
    void arguments_takeEachKindOfOption();
    void help_namesThenLinesInAColumn();
    void parse_actionReadsTheGroupsUpToItsOwn_data();
    void parse_actionReadsTheGroupsUpToItsOwn();
};

void TestCliOptions::arguments_takeEachKindOfOption_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("meanings");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<QString>("action"); // the name of the action taken; empty for none
    QTest::addColumn<QStringList>("words");

    // Both spellings of a value are mixed with plain words. In --meanings=run=1 the first equals
    // sign ends the name, which leaves run=1 as the value.
    QTest::newRow("a repeatable option keeps every value in order")
        << QStringList{QStringLiteral("--meanings"), QStringLiteral("car=2"), QStringLiteral("car"),
                       QStringLiteral("--meanings=run=1"), QStringLiteral("run")}
        << QString() << QString() << QStringList{QStringLiteral("car=2"), QStringLiteral("run=1")}
        << false << QString() << QStringList{QStringLiteral("car"), QStringLiteral("run")};
    QTest::newRow("a value option keeps the last one")
        << QStringList{QStringLiteral("--level"), QStringLiteral("2"), QStringLiteral("--level=3"),
                       QStringLiteral("--quiet")}
        << QString() << QStringLiteral("3") << QStringList() << true << QString() << QStringList();
    // An action takes no value, so car after it stays a word.
    QTest::newRow("an action") << QStringList{QStringLiteral("--list-meanings"),
                                              QStringLiteral("car")}
                               << QString() << QString() << QStringList() << false
                               << QStringLiteral("list-meanings")
                               << QStringList{QStringLiteral("car")};
    // -h comes last on the line and help comes last in the table, yet help wins: the order of the
    // groups decides.
    QTest::newRow("the action of the earlier group, wherever given")
        << QStringList{QStringLiteral("--list-meanings"), QStringLiteral("-h")} << QString()
        << QString() << QStringList() << false << QStringLiteral("help") << QStringList();
    // An option with a value takes the next argument whatever it looks like, so --quiet becomes
    // the meaning and the flag stays unset.
    QTest::newRow("a value that looks like an option")
        << QStringList{QStringLiteral("--meanings"), QStringLiteral("--quiet")} << QString()
        << QString() << QStringList{QStringLiteral("--quiet")} << false << QString()
        << QStringList();
    // A problem empties the other results too: --level 1 was complete, yet the level is expected
    // empty.
    QTest::newRow("a repeatable option without its value")
        << QStringList{QStringLiteral("--level"), QStringLiteral("1"), QStringLiteral("--meanings")}
        << QStringLiteral("Missing value after '--meanings'.") << QString() << QStringList()
        << false << QString() << QStringList();
    QTest::newRow("a flag with a value")
        << QStringList{QStringLiteral("--quiet=yes")}
        << QStringLiteral("Unexpected value after '--quiet'.") << QString() << QStringList()
        << false << QString() << QStringList();
    // The escape character must come out as the visible text \x1b, so that it does not reach the
    // terminal raw.
    QTest::newRow("an unknown option quoted escaped")
        << QStringList{QStringLiteral("--mean\x1bings")}
        << QStringLiteral("Unknown option 'mean\\x1bings'.") << QString() << QStringList() << false
        << QString() << QStringList();
    // Two unknown names share one message in the plural. list is the start of list-meanings, but a
    // shortened name is not accepted.
    QTest::newRow("unknown options quoted escaped")
        << QStringList{QStringLiteral("--x\ty"), QStringLiteral("--list")}
        << QStringLiteral("Unknown options: x\\ty, list.") << QString() << QStringList() << false
        << QString() << QStringList();
}

void TestCliOptions::arguments_takeEachKindOfOption() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    QFETCH(QString, level);
    QFETCH(QStringList, meanings);
    QFETCH(bool, quiet);
    QFETCH(QString, action);
    QFETCH(QStringList, words);

    const CliArguments given(testTable, commandLine(arguments));
    // Compared first, since QCOMPARE leaves the function at the first mismatch and an unexpected
    // problem explains the differences after it.
    QCOMPARE(given.problem(), problem);
    QCOMPARE(given.value("level"), level);
    QCOMPARE(given.isSet("meanings"), !meanings.isEmpty());
    QCOMPARE(given.values("meanings"), meanings);
    QCOMPARE(given.isSet("quiet"), quiet);
    // action() is null when no action was given, which the data writes as an empty name.
    QCOMPARE(given.action() ? QString::fromLatin1(given.action()->name) : QString(), action);
    QCOMPARE(given.words(), words);
}

void TestCliOptions::help_namesThenLinesInAColumn() {
    QCOMPARE(CliOption::helpOf(testTable),
             QByteArray("  --level N           a number.\n"
                        "                      Default 1.\n"
                        "  --meanings SEED=N   the meaning N of SEED;\n"
                        "                      once for each seed.\n"
                        "  --list-meanings     lists them.\n"
                        "  --quiet             no progress line.\n"
                        "  --a-name-of-twenty-one\n"
                        "                      below its name.\n"
                        "  -h, --help          shows this text.\n"));
}

void TestCliOptions::parse_actionReadsTheGroupsUpToItsOwn_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("problem");

    // The value 9 lies outside 1 to 3, so this message shows whether an action read the level at
    // all.
    const QString level = QStringLiteral("--level must be 1, 2 or 3, not '9'");
    QTest::newRow("--help reads nothing")
        << QStringList{QStringLiteral("--level"), QStringLiteral("9"), QStringLiteral("--help")}
        << Action::Help << QString();
    QTest::newRow("--help before --version and --list-languages")
        << QStringList{QStringLiteral("--list-languages"), QStringLiteral("-v"),
                       QStringLiteral("-h")}
        << Action::Help << QString();
    QTest::newRow("--version before --list-languages")
        << QStringList{QStringLiteral("--list-languages"), QStringLiteral("--version")}
        << Action::Version << QString();
    QTest::newRow("--list-languages reads no level")
        << QStringList{QStringLiteral("--level"), QStringLiteral("9"),
                       QStringLiteral("--list-languages")}
        << Action::ListLanguages << QString();
    QTest::newRow("--compile reads the level")
        << QStringList{QStringLiteral("--compile"), QStringLiteral("--level"), QStringLiteral("9")}
        << Action::UsageError << level;
    QTest::newRow("--compile refuses seed words")
        << QStringList{QStringLiteral("--compile"), QStringLiteral("dark")} << Action::UsageError
        << QStringLiteral("--compile takes no seed words: it compiles the thesaurus --language or "
                          "--thesaurus names");
    // The values of --kind and --max raise no problem here, for --compile does not get as far as
    // their groups.
    QTest::newRow("--compile leaves the meanings and columns unread")
        << QStringList{QStringLiteral("--compile"), QStringLiteral("--kind"),
                       QStringLiteral("pronoun"), QStringLiteral("--max"), QStringLiteral("0")}
        << Action::Compile << QString();
    // The conflict lies among the stem options; that it is reported shows the action reading that
    // far.
    QTest::newRow("--list-meanings reads every group, the stems too")
        << QStringList{QStringLiteral("--list-meanings"), QStringLiteral("dark"),
                       QStringLiteral("--exact"), QStringLiteral("--dictionary"),
                       QStringLiteral("x.aff")}
        << Action::UsageError << QStringLiteral("give either --exact or --dictionary, not both");
    // Eleven words follow the action, one more than ten.
    QTest::newRow("--list-meanings takes more than ten words")
        << QStringLiteral("--list-meanings a b c d e f g h i j k").split(u' ')
        << Action::ListMeanings << QString();
    QTest::newRow("--help before --list-meanings")
        << QStringList{QStringLiteral("--list-meanings"), QStringLiteral("--help")} << Action::Help
        << QString();
    QTest::newRow("a lookup reads every group")
        << QStringList{QStringLiteral("dark"), QStringLiteral("--exact"),
                       QStringLiteral("--dictionary"), QStringLiteral("x.aff")}
        << Action::UsageError << QStringLiteral("give either --exact or --dictionary, not both");
}

void TestCliOptions::parse_actionReadsTheGroupsUpToItsOwn() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, problem);

    const CliOptions options = CliOptions::parse(commandLine(arguments));
    QCOMPARE(options.action, action);
    // An action that succeeds must leave the problem empty; UsageError comes with the message that
    // explains it.
    QCOMPARE(options.problem, problem);
}

// Runs under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCliOptions)
#include "TestCliOptions.moc"
