// SPDX-License-Identifier: MIT
// The branding block as it stands in the built program, re-branding a copy of
// the program, and the verbaloom-brand tool. The block's layout is spelled out
// here byte by byte rather than taken from the program's own sources.

#include "tests/ProgramRun.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <functional>
#include <string_view>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace std::string_view_literals;

namespace {

const QByteArray marker = QByteArrayLiteral("#$%?") + QByteArrayLiteral("delim");
const QString shippedLink = QStringLiteral("https://verbaloom.app/");

QByteArray bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// A 255-byte field: the given bytes, then spaces.
QByteArray field(const QByteArray& start) {
    return start + QByteArray(255 - start.size(), ' ');
}

QByteArray valueField(const QString& value) {
    return field(value.toUtf8() + '\0');
}

// The 568-byte block: marker, reserved field, link field, marker, each as
// FF FF FF FF, little-endian count, characters, NUL, zeros up to a multiple of 4.
QByteArray block(const QByteArray& linkField, const QByteArray& reservedField = valueField({})) {
    const QByteArray markerString =
        bytes("\xff\xff\xff\xff\x09\0\0\0"sv) + marker + bytes("\0\0\0"sv);
    const QByteArray fieldHeader = bytes("\xff\xff\xff\xff\xff\0\0\0"sv);
    return markerString + fieldHeader + reservedField + '\0' + fieldHeader + linkField + '\0' +
           markerString;
}

constexpr qsizetype linkFieldOffset = 292;

ProgramRun brandTool(const QStringList& arguments, const std::function<void()>& childSetup = {}) {
    return runProgram(QStringLiteral(BRAND_TOOL), arguments,
                      QProcessEnvironment::systemEnvironment(), childSetup);
}

struct stat statOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        status.st_mode = 0;
    return status;
}

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

// Runs the program offscreen with the footer probe; its report by label name
// ("lbLink" -> {x, y, width, text, toolTip}) plus "message" lines.
struct Footer {
    QHash<QString, QStringList> labels;
    QStringList messages;
    QString failure;
};

QString unescaped(const QString& text) {
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            result += next == u't' ? u'\t' : next == u'r' ? u'\r' : next == u'n' ? u'\n' : next;
        } else {
            result += text[i];
        }
    }
    return result;
}

Footer runFooter(const QString& program) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FOOTER_PROBE));
    const ProgramRun result = runProgram(program, {}, environment);
    Footer footer;
    if (result.exitCode != 0)
        footer.failure = QStringLiteral("exit %1: %2").arg(result.exitCode).arg(result.errText());
    const auto lines = result.outText().split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        QStringList fields = line.split(u'\t');
        for (QString& f : fields)
            f = unescaped(f);
        const QString name = fields.takeFirst();
        if (name == QLatin1StringView("message"))
            footer.messages.append(fields.value(0));
        else
            footer.labels.insert(name, fields);
    }
    return footer;
}

int x(const Footer& footer, const char* label) {
    return footer.labels.value(QLatin1StringView(label)).value(0).toInt();
}

int width(const Footer& footer, const char* label) {
    return footer.labels.value(QLatin1StringView(label)).value(2).toInt();
}

QString text(const Footer& footer, const char* label) {
    return footer.labels.value(QLatin1StringView(label)).value(3);
}

QString toolTip(const Footer& footer, const char* label) {
    return footer.labels.value(QLatin1StringView(label)).value(4);
}

} // namespace

class TestBrandingProgram : public QObject {
    Q_OBJECT

private slots:
    void builtProgram_holdsOneBlockAsDesigned();
    void patchedCopy_showsPatchedLink_data();
    void patchedCopy_showsPatchedLink();
    void brandTool_refusesBadInput_data();
    void brandTool_refusesBadInput();
    void brandTool_setLink_keepsPermissions_data();
    void brandTool_setLink_keepsPermissions();
    void brandTool_unwritableOutput_leavesNoFile();
    void brandTool_refusesWhatIsNotAProgramFile_data();
    void brandTool_refusesWhatIsNotAProgramFile();
    void brandTool_setLinkInPlace_keepsOwnerAndSetIdBits();
    void brandTool_setLinkInPlace_saysWhatItCannotKeep();
    void brandTool_setLinkInPlace_replacesLinkTargetAndDetachesHardLinks();
    void brandTool_fullDisk_givesTheSystemsReason();
};

void TestBrandingProgram::builtProgram_holdsOneBlockAsDesigned() {
    const QByteArray image = readFile(QStringLiteral(BRANDED_PROGRAM));
    QVERIFY(!image.isEmpty());

    const QByteArray expected = block(valueField(shippedLink));
    QCOMPARE(expected.size(), 568);
    const qsizetype at = image.indexOf(expected);
    QVERIFY2(at >= 0, "the shipped block is not in the program");
    QCOMPARE(image.indexOf(expected, at + 1), -1);
    // File offsets of loaded data keep their address's alignment.
    QCOMPARE(at % 4, 0);
    // The markers appear nowhere else, so nothing else can be taken for a block.
    QCOMPARE(image.count(marker), 2);
}

void TestBrandingProgram::patchedCopy_showsPatchedLink_data() {
    QTest::addColumn<QByteArray>("linkField");
    QTest::addColumn<bool>("byTool");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("message");

    QTest::newRow("as built") << QByteArray() << false << shippedLink << QString();
    QTest::newRow("overwritten field")
        << valueField(QStringLiteral("https://reseller.example/shop")) << false
        << QStringLiteral("https://reseller.example/shop") << QString();
    QTest::newRow("leading spaces and leftovers after the NUL")
        << field(bytes("   http://short.example/\0ller.example/older-and-longer"sv)) << false
        << QStringLiteral("http://short.example/") << QString();
    QTest::newRow("only spaces") << field({}) << false << QString() << QString();
    QTest::newRow("bare host refused")
        << valueField(QStringLiteral("reseller.example")) << false
        << QStringLiteral("reseller.example")
        << QStringLiteral("Protocol not recognised for URL \"reseller.example\"");
    QTest::newRow("set by verbaloom-brand")
        << QByteArray("mailto:sales@reseller.example") << true
        << QStringLiteral("mailto:sales@reseller.example") << QString();
}

void TestBrandingProgram::patchedCopy_showsPatchedLink() {
    QFETCH(QByteArray, linkField);
    QFETCH(bool, byTool);
    QFETCH(QString, link);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("branded"));
    if (byTool) {
        const ProgramRun result =
            brandTool({QStringLiteral("set-link"), QStringLiteral(BRANDED_PROGRAM),
                       QString::fromUtf8(linkField), QStringLiteral("-o"), copy});
        QVERIFY2(result.exitCode == 0, qPrintable(result.errText()));
    } else {
        QVERIFY(QFile::copy(QStringLiteral(BRANDED_PROGRAM), copy));
        if (!linkField.isEmpty()) {
            QByteArray image = readFile(copy);
            const qsizetype at = image.indexOf(block(valueField(shippedLink)));
            QVERIFY(at >= 0);
            image.replace(at + linkFieldOffset, linkField.size(), linkField);
            writeFile(copy, image);
        }
    }

    const Footer footer = runFooter(copy);
    QVERIFY2(footer.failure.isEmpty(), qPrintable(footer.failure));
    QCOMPARE(footer.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(text(footer, "lbText1"), QStringLiteral("Brought to You By "));
    QCOMPARE(text(footer, "lbLink"), link);
    QCOMPARE(text(footer, "lbText2"), QStringLiteral(" Visit today for more information"));
    if (message.isEmpty()) {
        QCOMPARE(toolTip(footer, "lbLink"), link);
        QCOMPARE(x(footer, "lbText1"), 10);
        QCOMPARE(x(footer, "lbLink"), 10 + width(footer, "lbText1") + 1);
        QCOMPARE(x(footer, "lbText2"), x(footer, "lbLink") + width(footer, "lbLink") + 1);
    } else {
        QCOMPARE(x(footer, "lbText1"), 8);
        QCOMPARE(x(footer, "lbLink"), 96);
        QCOMPARE(x(footer, "lbText2"), 176);
    }
}

void TestBrandingProgram::brandTool_refusesBadInput_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("arguments"); // FILE stands for the program file
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");

    const QByteArray filler = QByteArray(1000, 'x');
    const QByteArray one = filler + block(valueField(shippedLink)) + filler;
    const QByteArray reseller = QStringLiteral("https://reseller.example/").toUtf8();
    const QString file = QStringLiteral("FILE");
    const QString setLink = QStringLiteral("set-link");

    QTest::newRow("no block") << filler << QStringList{QStringLiteral("show"), file} << 1
                              << QStringLiteral("no branding block");
    QTest::newRow("markers without the fields between")
        << filler + block(valueField(shippedLink)).first(20) + filler +
               block(valueField(shippedLink)).sliced(548)
        << QStringList{setLink, file, QString::fromUtf8(reseller)} << 1
        << QStringLiteral("no branding block");
    QTest::newRow("broken field count") << QByteArray(one).replace(1000 + 288, 1, "\xfe")
                                        << QStringList{setLink, file, QString::fromUtf8(reseller)}
                                        << 1 << QStringLiteral("no branding block");
    QTest::newRow("two blocks") << one + one
                                << QStringList{setLink, file, QString::fromUtf8(reseller)} << 1
                                << QStringLiteral("2 branding blocks");
    QTest::newRow("bare host") << one
                               << QStringList{setLink, file, QStringLiteral("reseller.example")}
                               << 1
                               << QStringLiteral(
                                      "Protocol not recognised for URL \"reseller.example\"");
    QTest::newRow("255 bytes too long")
        << one << QStringList{setLink, file, QStringLiteral("https://") + QString(247, u'x')} << 1
        << QStringLiteral("255 bytes long");
    QTest::newRow("trailing blank would be dropped")
        << one << QStringList{setLink, file, QStringLiteral("https://reseller.example/ ")} << 1
        << QStringLiteral("blanks");
    QTest::newRow("missing program")
        << QByteArray() << QStringList{QStringLiteral("show"), QStringLiteral("absent")} << 1
        << QStringLiteral("cannot read");
    QTest::newRow("missing address")
        << one << QStringList{setLink, file} << 2 << QStringLiteral("Usage:");
    QTest::newRow("unknown command")
        << one << QStringList{QStringLiteral("patch"), file} << 2 << QStringLiteral("Usage:");
}

void TestBrandingProgram::brandTool_refusesBadInput() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("program"));
    writeFile(program, content);
    arguments.replaceInStrings(QStringLiteral("FILE"), program);
    arguments.replaceInStrings(QStringLiteral("absent"), dir.filePath(QStringLiteral("absent")));

    const ProgramRun result = brandTool(arguments);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.errText().contains(error), qPrintable(result.errText()));
    QCOMPARE(readFile(program), content);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("program")});
}

void TestBrandingProgram::brandTool_setLink_keepsPermissions_data() {
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<QString>("link");

    QTest::newRow("in place") << true << QStringLiteral("https://reseller.example/");
    QTest::newRow("into a copy") << false << QStringLiteral("FTP://files.reseller.example/");
    QTest::newRow("longest address") << false << QStringLiteral("http://") + QString(247, u'y');
    QTest::newRow("empty address") << true << QString();
}

void TestBrandingProgram::brandTool_setLink_keepsPermissions() {
    QFETCH(bool, inPlace);
    QFETCH(QString, link);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("program"));
    const QString output = inPlace ? program : dir.filePath(QStringLiteral("out"));
    // Leftovers of an old, longer address must not survive a rewrite.
    const QByteArray oldField = field(QByteArray(254, 'z') + '\0');
    const QByteArray head(1001, 'h');
    const QByteArray tail(77, 't');
    writeFile(program, head + block(oldField) + tail);
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup;
    QVERIFY(QFile::setPermissions(program, permissions));
    const auto programPermissions = QFile::permissions(program);

    QStringList arguments{QStringLiteral("set-link"), program, link};
    if (!inPlace)
        arguments << QStringLiteral("-o") << output;
    const ProgramRun set = brandTool(arguments);
    QVERIFY2(set.exitCode == 0, qPrintable(set.errText()));

    QCOMPARE(readFile(output), head + block(valueField(link)) + tail);
    QCOMPARE(QFile::permissions(output), programPermissions);
    if (!inPlace)
        QCOMPARE(readFile(program), head + block(oldField) + tail);
    const ProgramRun shown = brandTool({QStringLiteral("show"), output});
    QCOMPARE(shown.exitCode, 0);
    QCOMPARE(shown.outText(), link + u'\n');
}

void TestBrandingProgram::brandTool_unwritableOutput_leavesNoFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("program"));
    const QByteArray content = block(valueField(shippedLink));
    writeFile(program, content);
    const QString output = dir.filePath(QStringLiteral("missing-folder/out"));

    const ProgramRun result =
        brandTool({QStringLiteral("set-link"), program, QStringLiteral("https://reseller.example/"),
                   QStringLiteral("-o"), output});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errText().contains(QStringLiteral("cannot write")),
             qPrintable(result.errText()));
    QVERIFY(!QFile::exists(output));
    QCOMPARE(readFile(program), content);
}

void TestBrandingProgram::brandTool_refusesWhatIsNotAProgramFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("command"); // "-o": set-link into a copy of that kind
    QTest::addColumn<QString>("error");

    const QString show = QStringLiteral("show");
    const QString setLink = QStringLiteral("set-link");
    const QString notRegular = QStringLiteral("not a regular file");
    const QString tooLarge = QStringLiteral("larger than 256 MiB");
    QTest::newRow("FIFO, show") << QStringLiteral("fifo") << show << notRegular;
    QTest::newRow("FIFO, set-link") << QStringLiteral("fifo") << setLink << notRegular;
    QTest::newRow("endless device") << QStringLiteral("/dev/zero") << show << notRegular;
    QTest::newRow("folder") << QStringLiteral("folder") << setLink << notRegular;
    QTest::newRow("FIFO as the copy")
        << QStringLiteral("fifo") << QStringLiteral("-o") << notRegular;
    QTest::newRow("sparse file just over the limit, show")
        << QStringLiteral("sparse") << show << tooLarge;
    QTest::newRow("sparse file just over the limit, set-link")
        << QStringLiteral("sparse") << setLink << tooLarge;
}

// Each case must end at once; the run's time limit catches a tool that blocks.
void TestBrandingProgram::brandTool_refusesWhatIsNotAProgramFile() {
    QFETCH(QString, kind);
    QFETCH(QString, command);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString program = kind.startsWith(u'/') ? kind : dir.filePath(kind);
    if (kind == QLatin1StringView("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(program).constData(), 0600), 0);
    } else if (kind == QLatin1StringView("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(kind));
    } else if (kind == QLatin1StringView("sparse")) {
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A block at the start, so that only the size can be the reason.
        QVERIFY(file.write(block(valueField(shippedLink))) == 568);
        QVERIFY(file.resize((qint64(256) << 20) + 1));
    }
    QStringList arguments{command, program};
    if (command == QLatin1StringView("set-link"))
        arguments << QStringLiteral("https://reseller.example/");
    const QString good = dir.filePath(QStringLiteral("program"));
    const QByteArray goodContent = block(valueField(shippedLink));
    if (command == QLatin1StringView("-o")) {
        writeFile(good, goodContent);
        arguments = QStringList{QStringLiteral("set-link"), good,
                                QStringLiteral("https://reseller.example/"), command, program};
    }

    const ProgramRun result = brandTool(arguments);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errText().contains(program + QStringLiteral(": ") + error),
             qPrintable(result.errText()));
    QCOMPARE(result.outText(), QString());
    // Nothing written beside it either.
    QStringList entries;
    if (program.startsWith(dir.path()))
        entries << kind;
    if (QFile::exists(good)) {
        QCOMPARE(readFile(good), goodContent);
        entries << QStringLiteral("program");
    }
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             entries);
    if (kind == QLatin1StringView("fifo"))
        QVERIFY(S_ISFIFO(statOf(program).st_mode));
}

void TestBrandingProgram::brandTool_setLinkInPlace_keepsOwnerAndSetIdBits() {
    if (::geteuid() != 0)
        QSKIP("giving a file to another owner needs root");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("program"));
    writeFile(program, block(valueField(shippedLink)));
    const QByteArray name = QFile::encodeName(program);
    QCOMPARE(::chown(name.constData(), nobody, nogroup), 0);
    QCOMPARE(::chmod(name.constData(), 06751), 0);

    const ProgramRun set = brandTool(
        {QStringLiteral("set-link"), program, QStringLiteral("https://reseller.example/")});
    QVERIFY2(set.exitCode == 0, qPrintable(set.errText()));
    QCOMPARE(set.errText(), QString());

    const struct stat status = statOf(program);
    QCOMPARE(status.st_uid, nobody);
    QCOMPARE(status.st_gid, nogroup);
    QCOMPARE(status.st_mode, mode_t(S_IFREG | 06751));
    QCOMPARE(readFile(program), block(valueField(QStringLiteral("https://reseller.example/"))));
}

// Run as nobody on a set-ID program of root's that nobody's group may write:
// the group stays, but the file must not stay set-user-ID for its new owner.
void TestBrandingProgram::brandTool_setLinkInPlace_saysWhatItCannotKeep() {
    if (::geteuid() != 0)
        QSKIP("running the tool as another user needs root");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    const QString program = dir.filePath(QStringLiteral("program"));
    writeFile(program, block(valueField(shippedLink)));
    const QByteArray name = QFile::encodeName(program);
    QCOMPARE(::chown(name.constData(), 0, nogroup), 0);
    QCOMPARE(::chmod(name.constData(), 06775), 0);
    // A copy of the tool where nobody can reach it: the build folder may lie
    // in one only its owner may enter (a clone in a mktemp -d folder).
    const QString tool = dir.filePath(QStringLiteral("verbaloom-brand"));
    QVERIFY(QFile::copy(QStringLiteral(BRAND_TOOL), tool));

    const ProgramRun set = runProgram(
        tool, {QStringLiteral("set-link"), program, QStringLiteral("https://reseller.example/")},
        QProcessEnvironment::systemEnvironment(), [] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0)
                ::_exit(99);
        });
    QVERIFY2(set.exitCode == 0, qPrintable(set.errText()));
    QCOMPARE(set.errText(), QStringLiteral("verbaloom-brand: ") + program +
                                QStringLiteral(": could not keep its owner (uid 0): ") +
                                QString::fromLocal8Bit(std::strerror(EPERM)) +
                                QStringLiteral(" (so the set-user-ID bit is dropped)\n"));

    const struct stat status = statOf(program);
    QCOMPARE(status.st_uid, nobody);
    QCOMPARE(status.st_gid, nogroup);
    QCOMPARE(status.st_mode, mode_t(S_IFREG | 02775));
    QCOMPARE(readFile(program), block(valueField(QStringLiteral("https://reseller.example/"))));
}

void TestBrandingProgram::brandTool_setLinkInPlace_replacesLinkTargetAndDetachesHardLinks() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("program"));
    const QString symbolic = dir.filePath(QStringLiteral("symbolic"));
    const QString hard = dir.filePath(QStringLiteral("hard"));
    const QByteArray before = block(valueField(shippedLink));
    writeFile(program, before);
    QVERIFY(QFile::link(program, symbolic));
    QCOMPARE(::link(QFile::encodeName(program).constData(), QFile::encodeName(hard).constData()),
             0);

    const QByteArray after = block(valueField(QStringLiteral("https://reseller.example/")));
    const ProgramRun set = brandTool(
        {QStringLiteral("set-link"), symbolic, QStringLiteral("https://reseller.example/")});
    QVERIFY2(set.exitCode == 0, qPrintable(set.errText()));
    QVERIFY(S_ISLNK(statOf(symbolic).st_mode));
    QCOMPARE(QFile::symLinkTarget(symbolic), program);
    QCOMPARE(readFile(program), after);
    QCOMPARE(readFile(hard), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
             (QStringList{QStringLiteral("hard"), QStringLiteral("program"),
                          QStringLiteral("symbolic")}));
}

// A file size limit makes the write fail as a full disk would, even for root.
void TestBrandingProgram::brandTool_fullDisk_givesTheSystemsReason() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("program"));
    const QByteArray content = QByteArray(4000, 'h') + block(valueField(shippedLink));
    writeFile(program, content);

    const ProgramRun set = brandTool(
        {QStringLiteral("set-link"), program, QStringLiteral("https://reseller.example/")}, [] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 1000;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    QCOMPARE(set.exitCode, 1);
    QVERIFY2(set.errText().contains(program + QStringLiteral(": cannot write: ") +
                                    QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(set.errText()));
    QCOMPARE(readFile(program), content);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("program")});
}

QTEST_GUILESS_MAIN(TestBrandingProgram)
#include "TestBrandingProgram.moc"
