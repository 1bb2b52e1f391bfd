// SPDX-License-Identifier: MIT
#include "tests/programs/window/XDisplayProbe.h"
#include "tests/programs/window/XScreenReader.h"

#include "controls/ReadableColours.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const QString InstalledThesaurus = QStringLiteral("/usr/share/mythes/th_en_US_v2.dat");
const QString WindowTitle = QStringLiteral("Verbaloom");
const QString SaveDialogTitle = QStringLiteral("Save words to file");
// qt6ct's dark colour scheme (Debian package qt6ct).
const QString DarkerScheme = QStringLiteral("/usr/share/qt6ct/colors/darker.conf");
const QStringList Seeds{QStringLiteral("happy"), QStringLiteral("light")};
// Generous, for a busy machine. A poll that fails goes on for twice as long
// again to report whether more time would have helped.
constexpr int Timeout = 20000;

// Where the window's controls were designed, in the coordinates of the client
// panel, which fills the window from its top-left corner down to the footer.
constexpr QPoint ToolbarOrigin(1, 1);
constexpr QRect EditBox(200, 4, 561, 19); // in the toolbar
constexpr QRect SaveButton(288, 23, 89, 32);
constexpr QRect CopyButton(376, 23, 89, 32);
constexpr QRect CleanButton(464, 23, 89, 32);
// The toolbar sizes itself to its two rows: top 1, height 83.
constexpr int HeaderTop = 85;
constexpr int FooterHeight = 31;
constexpr int FirstRowTop = 98; // toolbar top + height + 1, then the header
constexpr int ListFrame = 1;
constexpr int RowHeight = 13;
constexpr int CheckMarginWidth = 15;

struct Cell {
    int column; // from 1
    int row;    // from 0
};
// Ticked in an order of their own; the export follows the columns.
const QList<Cell> TickedByMouse{{2, 3}, {1, 0}, {1, 2}};
const QList<Cell> TickedBySpaceBar{{1, 4}, {2, 1}};

// A pixel of the screen reads as part of a word when it is this dark.
bool isInk(QRgb pixel) {
    return qGray(pixel) < 96;
}

bool isWhite(QRgb pixel) {
    return pixel == qRgb(255, 255, 255);
}

bool isTickedYellow(QRgb pixel) {
    return pixel == qRgb(255, 255, 0);
}

int countPixels(const QImage& image, const std::function<bool(QRgb)>& wanted) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += wanted(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

QRgb commonestColour(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return commonest;
}

// Pixels of something drawn on the area's background, in any palette.
int drawnPixels(const QImage& image) {
    if (image.isNull())
        return 0;
    const QRgb background = commonestColour(image);
    return countPixels(image, [background](QRgb pixel) { return pixel != background; });
}

// The contrast of text with its background: the commonest colour is the
// background, the pixel furthest from it stands for the text.
double measuredContrast(const QImage& image) {
    const QColor background = QColor::fromRgb(commonestColour(image));
    double best = 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, ReadableColours::contrastRatio(QColor::fromRgb(image.pixel(x, y)),
                                                                 background));
    }
    return best;
}

// A link's own colour: its underline is the longest run of one colour that
// is not the background.
QColor underlineColour(const QImage& image) {
    const QRgb background = commonestColour(image);
    QRgb colour = background;
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            run = pixel != background && x > 0 && pixel == image.pixel(x - 1, y) ? run + 1 : 0;
            if (pixel != background && run > longest) {
                longest = run;
                colour = pixel;
            }
        }
    }
    return QColor::fromRgb(colour);
}

} // namespace

// The built program used through its window as a person would: the mouse and
// the keyboard of a real X server, the real clipboard and the real file
// dialog, on the installed English thesaurus. The steps run in order on one
// program.
class TestRealUse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void typedSeedsAndEnter_fillTwoColumns();
    void mouseAndSpaceBar_tickRows();
    void copy_putsTickedRowsOnClipboard();
    void save_writesTickedRowsToTypedPath();
    void clean_enterAnswersNoAndYesTakesItsKey();
    void pastedLines_giveOneColumnPerLine();
    void closingWindow_endsProgramWithSuccess();
    void languageForOneRun_columnsReadThroughCopy();
    void darkPalette_everyTextReadsAtLeast4point5To1();

private:
    // Starts the program with `extra` in its environment and `arguments`, and
    // waits until its window takes input.
    void startProgram(const QProcessEnvironment& extra, const QStringList& arguments = {});
    void typeSeedsAndEnter(const QString& text, bool paste);
    // The Clean question is open: a window of the program's title besides the main one.
    unsigned long cleanQuestion() const { return m_probe->findMappedWindow(WindowTitle, m_window); }
    // Runs a helper program to its end; false, with m_toolFailure set, when
    // it cannot be run or fails.
    bool runTool(const QString& program, const QStringList& arguments,
                 QByteArray* output = nullptr);
    bool xdotool(const QStringList& arguments) {
        return runTool(QStringLiteral("xdotool"), arguments);
    }
    bool clickAt(const QPoint& clientPoint);
    QByteArray clipboardBytes();

    // Screen positions from client panel positions.
    QPoint onScreen(const QPoint& clientPoint) const { return m_origin + clientPoint; }
    QRect onScreen(const QRect& clientRect) const { return clientRect.translated(m_origin); }
    int columnLeft(int column) const { return m_columnWidth * (column - 1) + 1; }
    int rowTop(int row) const { return FirstRowTop + ListFrame + RowHeight * row; }
    QPoint checkBoxCentre(int column, int row) const;
    QPoint wordCentre(int column, int row) const;
    // The part of a row right of its check box where short words are painted.
    QRect rowBody(int column, int row) const;
    bool editBoxHasFocus() const;
    // Words in the first 80 pixels of the edit box, none beyond.
    bool editBoxShowsShortText() const;
    // The first `count` columns show words under a header.
    bool columnsShown(int count) const;
    bool rowShowsWord(int column, int row) const;
    // Whether the row is blank from just after a short word to the column's
    // scroll bar, as it is when the column has its full share of the width.
    bool rowTailIsBlank(int column, int row) const;
    bool rowIsTicked(int column, int row) const;
    // Two columns of words side by side, nothing ticked; not one column per
    // word of the text the window started with.
    bool twoColumnsShown() const;
    QString describeColumns() const;
    // The ticked rows in export layout: row by row, a column that runs out dropping out.
    QByteArray expectedRows(char separator) const;
    // The words of each seed, as the command line lists them with `options`.
    bool readColumns(const QStringList& options, const QStringList& seeds,
                     const QProcessEnvironment& environment, QList<QStringList>* columns);

    QTemporaryDir m_dir;
    std::unique_ptr<XDisplayProbe> m_probe;
    std::unique_ptr<XScreenReader> m_screen;
    QProcess m_program;
    unsigned long m_window = 0;
    QPoint m_origin;
    int m_columnWidth = 0;
    QList<QStringList> m_columns; // the words of each seed, as the command line lists them
    int m_footerTop = 0;
    QString m_toolFailure;
    // Each step goes on from where the one before left the window.
    bool m_columnsFilled = false;
    bool m_rowsTicked = false;
};

bool TestRealUse::runTool(const QString& program, const QStringList& arguments,
                          QByteArray* output) {
    QProcess tool;
    tool.setProgram(program);
    tool.setArguments(arguments);
    tool.start();
    const bool finished = tool.waitForStarted(Timeout) && tool.waitForFinished(Timeout);
    if (!finished)
        tool.kill();
    if (!finished || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        m_toolFailure = QStringLiteral("%1 %2 failed: %3 %4")
                            .arg(program, arguments.join(u' '), tool.errorString(),
                                 QString::fromUtf8(tool.readAllStandardError()));
        tool.waitForFinished();
        return false;
    }
    if (output)
        *output = tool.readAllStandardOutput();
    return true;
}

bool TestRealUse::clickAt(const QPoint& clientPoint) {
    const QPoint at = onScreen(clientPoint);
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

QByteArray TestRealUse::clipboardBytes() {
    QByteArray text;
    if (!runTool(QStringLiteral("xclip"),
                 {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                  QStringLiteral("-t"), QStringLiteral("UTF8_STRING")},
                 &text))
        return "(no clipboard text)";
    return text;
}

QPoint TestRealUse::checkBoxCentre(int column, int row) const {
    return QPoint(columnLeft(column) + ListFrame + CheckMarginWidth / 2,
                  rowTop(row) + RowHeight / 2);
}

QPoint TestRealUse::wordCentre(int column, int row) const {
    return QPoint(columnLeft(column) + ListFrame + CheckMarginWidth + 20,
                  rowTop(row) + RowHeight / 2);
}

QRect TestRealUse::rowBody(int column, int row) const {
    return QRect(columnLeft(column) + ListFrame + CheckMarginWidth + 2, rowTop(row) + 1, 150,
                 RowHeight - 2);
}

bool TestRealUse::editBoxHasFocus() const {
    // Qt's own style frames the focused edit box in its blue highlight colour.
    const QRect leftEdge = EditBox.translated(ToolbarOrigin);
    const QImage edge = m_screen->grab(onScreen(QRect(leftEdge.left(), leftEdge.top() + 3, 1, 13)));
    return !edge.isNull() && countPixels(edge, [](QRgb pixel) {
                                 return qBlue(pixel) > qRed(pixel) + 40;
                             }) > edge.height() / 2;
}

bool TestRealUse::editBoxShowsShortText() const {
    const QRect box = EditBox.translated(ToolbarOrigin);
    const QImage start = m_screen->grab(onScreen(QRect(box.left() + 3, box.top() + 3, 80, 13)));
    const QImage rest = m_screen->grab(onScreen(QRect(box.left() + 90, box.top() + 3, 300, 13)));
    return !start.isNull() && !rest.isNull() && drawnPixels(start) >= 10 && drawnPixels(rest) == 0;
}

bool TestRealUse::columnsShown(int count) const {
    for (int column = 1; column <= count; ++column) {
        const QRect header(columnLeft(column), HeaderTop, m_columnWidth, RowHeight);
        if (drawnPixels(m_screen->grab(onScreen(header))) < 10 ||
            drawnPixels(m_screen->grab(onScreen(rowBody(column, 0)))) < 10 ||
            drawnPixels(m_screen->grab(onScreen(rowBody(column, 5)))) < 10)
            return false;
    }
    return true;
}

bool TestRealUse::rowShowsWord(int column, int row) const {
    const QImage strip = m_screen->grab(onScreen(rowBody(column, row)));
    const int size = strip.width() * strip.height();
    return !strip.isNull() && countPixels(strip, isWhite) > size / 2 &&
           countPixels(strip, isInk) >= 10;
}

bool TestRealUse::rowTailIsBlank(int column, int row) const {
    const QRect tail(columnLeft(column) + 180, rowTop(row) + 1, m_columnWidth - 220, RowHeight - 2);
    const QImage strip = m_screen->grab(onScreen(tail));
    return !strip.isNull() && countPixels(strip, isWhite) == strip.width() * strip.height();
}

bool TestRealUse::rowIsTicked(int column, int row) const {
    const QImage strip = m_screen->grab(onScreen(rowBody(column, row)));
    return !strip.isNull() &&
           countPixels(strip, isTickedYellow) > strip.width() * strip.height() / 2;
}

bool TestRealUse::twoColumnsShown() const {
    for (int column = 1; column <= 2; ++column) {
        if (!rowShowsWord(column, 0) || !rowShowsWord(column, 5) || !rowTailIsBlank(column, 0) ||
            rowIsTicked(column, 0))
            return false;
    }
    return true;
}

QString TestRealUse::describeColumns() const {
    QString text;
    for (int column = 1; column <= 2; ++column) {
        text += QStringLiteral("column %1: rows 0 and 5 show words: %2 %3, row 0 blank after its "
                               "word: %4, row 0 ticked: %5. ")
                    .arg(column)
                    .arg(rowShowsWord(column, 0))
                    .arg(rowShowsWord(column, 5))
                    .arg(rowTailIsBlank(column, 0))
                    .arg(rowIsTicked(column, 0));
    }
    return text;
}

namespace {

// The export layout of the ticked words of each column: row by row, a column
// that runs out dropping out, each word followed by `separator`.
QByteArray exportRows(const QList<QStringList>& ticked, char separator) {
    QByteArray rows;
    for (int r = 0;; ++r) {
        bool any = false;
        for (const QStringList& column : ticked) {
            if (column.size() > r) {
                rows += column.at(r).toUtf8() + separator;
                any = true;
            }
        }
        rows += "\r\n";
        if (!any)
            return rows;
    }
}

} // namespace

QByteArray TestRealUse::expectedRows(char separator) const {
    QList<QList<int>> tickedRows(m_columns.size());
    for (const Cell& cell : TickedByMouse + TickedBySpaceBar)
        tickedRows[cell.column - 1].append(cell.row);
    QList<QStringList> ticked;
    for (qsizetype k = 0; k < tickedRows.size(); ++k) {
        std::sort(tickedRows[k].begin(), tickedRows[k].end());
        ticked.append(QStringList());
        for (const int row : tickedRows.at(k))
            ticked.last().append(m_columns.at(k).at(row));
    }
    return exportRows(ticked, separator);
}

bool TestRealUse::readColumns(const QStringList& options, const QStringList& seeds,
                              const QProcessEnvironment& environment, QList<QStringList>* columns) {
    QProcess cli;
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(VERBALOOM_CLI),
              QStringList{QStringLiteral("--format"), QStringLiteral("json")} + options + seeds);
    if (!cli.waitForFinished(Timeout) || cli.exitCode() != 0) {
        m_toolFailure = QStringLiteral("verbaloom-cli failed: ") +
                        QString::fromUtf8(cli.readAllStandardError());
        return false;
    }
    const QJsonArray found =
        QJsonDocument::fromJson(cli.readAllStandardOutput()).object().value(u"columns").toArray();
    columns->clear();
    for (const QJsonValue& column : found) {
        QStringList words;
        for (const QJsonValue& word : column.toObject().value(u"words").toArray())
            words.append(word.toString());
        columns->append(words);
    }
    return columns->size() == seeds.size();
}

void TestRealUse::initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("Needs an X display; ctest runs this under its own Xvfb");
    if (!QFileInfo::exists(InstalledThesaurus))
        QSKIP("The English thesaurus is not installed (mythes-en-us)");
    for (const QString& tool : {QStringLiteral("xdotool"), QStringLiteral("xclip")})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(tool + QStringLiteral(" is missing; script/setup installs it")));
    QVERIFY(m_dir.isValid());

    // The words the window will list, from the same engine and thesaurus.
    QVERIFY2(readColumns({}, Seeds, QProcessEnvironment::systemEnvironment(), &m_columns),
             qPrintable(m_toolFailure));
    // Enough words for the rows ticked below.
    for (const QStringList& words : m_columns)
        QVERIFY(words.size() > 5);

    m_probe = std::make_unique<XDisplayProbe>();
    m_screen = std::make_unique<XScreenReader>();
    QVERIFY(m_probe->isOpen());
    QVERIFY(m_screen->isOpen());

    startProgram(QProcessEnvironment());
}

void TestRealUse::startProgram(const QProcessEnvironment& extra, const QStringList& arguments) {
    // Settings the file dialog keeps go to the temporary folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    environment.insert(extra);
    m_program.setProcessEnvironment(environment);
    m_program.setWorkingDirectory(m_dir.path());
    m_program.setProgram(QStringLiteral(VERBALOOM_PROGRAM));
    m_program.setArguments(arguments);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start();
    QVERIFY2(m_program.waitForStarted(), qPrintable(m_program.errorString()));

    QTRY_VERIFY_WITH_TIMEOUT((m_window = m_probe->findMappedWindow(WindowTitle)) != 0, Timeout);
    const QRect frame = m_probe->geometry(m_window);
    m_origin = frame.topLeft();
    m_columnWidth = frame.width() / int(Seeds.size());
    m_footerTop = frame.height() - FooterHeight;
    QVERIFY(m_footerTop > rowTop(5) + RowHeight);
    // Input is taken once the window has painted the text of its edit box.
    const QRect editBox = onScreen(EditBox.translated(ToolbarOrigin).adjusted(3, 3, -3, -3));
    QTRY_VERIFY_WITH_TIMEOUT(drawnPixels(m_screen->grab(editBox)) > 20, Timeout);
}

void TestRealUse::typeSeedsAndEnter(const QString& text, bool paste) {
    QVERIFY2(clickAt(EditBox.translated(ToolbarOrigin).topLeft() + QPoint(30, 9)),
             qPrintable(m_toolFailure));
    // Typed once the box shows it has the keyboard, as a person would.
    QTRY_VERIFY_WITH_TIMEOUT(editBoxHasFocus(), Timeout);
    QVERIFY2(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}), qPrintable(m_toolFailure));
    if (paste) {
        QFile list(m_dir.filePath(QStringLiteral("pasted.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(text.toUtf8());
        list.close();
        // xclip serves the clipboard from the background until it is replaced.
        QVERIFY2(runTool(QStringLiteral("xclip"), {QStringLiteral("-selection"),
                                                   QStringLiteral("clipboard"), list.fileName()}),
                 qPrintable(m_toolFailure));
        QVERIFY2(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+v")}),
                 qPrintable(m_toolFailure));
    } else {
        QVERIFY2(xdotool({QStringLiteral("type"), text}), qPrintable(m_toolFailure));
    }
    // The long text the window started with is gone.
    QTRY_VERIFY_WITH_TIMEOUT(editBoxShowsShortText(), Timeout);
    QVERIFY2(xdotool({QStringLiteral("key"), QStringLiteral("Return")}), qPrintable(m_toolFailure));
}

void TestRealUse::cleanupTestCase() {
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished();
    }
}

void TestRealUse::typedSeedsAndEnter_fillTwoColumns() {
    QVERIFY(!rowShowsWord(1, 0));
    typeSeedsAndEnter(Seeds.join(u' '), false);
    if (QTest::currentTestFailed())
        return;

    // Checked as a whole: the screen may be caught while a paint is half done.
    QTRY_VERIFY2_WITH_TIMEOUT(twoColumnsShown(), qPrintable(describeColumns()), Timeout);
    m_columnsFilled = true;
}

void TestRealUse::mouseAndSpaceBar_tickRows() {
    if (!m_columnsFilled)
        QSKIP("The columns were not filled");
    for (const Cell& cell : TickedByMouse) {
        QVERIFY2(clickAt(checkBoxCentre(cell.column, cell.row)), qPrintable(m_toolFailure));
        QTRY_VERIFY_WITH_TIMEOUT(rowIsTicked(cell.column, cell.row), Timeout);
    }
    for (const Cell& cell : TickedBySpaceBar) {
        QVERIFY2(clickAt(wordCentre(cell.column, cell.row)), qPrintable(m_toolFailure));
        QVERIFY2(xdotool({QStringLiteral("key"), QStringLiteral("space")}),
                 qPrintable(m_toolFailure));
        QTRY_VERIFY_WITH_TIMEOUT(rowIsTicked(cell.column, cell.row), Timeout);
    }
    // Clicking a word only selects its row.
    QVERIFY(!rowIsTicked(1, 1));
    QVERIFY(!rowIsTicked(2, 0));
    m_rowsTicked = true;
}

void TestRealUse::copy_putsTickedRowsOnClipboard() {
    if (!m_rowsTicked)
        QSKIP("The rows were not ticked");
    QVERIFY2(clickAt(CopyButton.translated(ToolbarOrigin).center()), qPrintable(m_toolFailure));
    QTRY_COMPARE_WITH_TIMEOUT(clipboardBytes(), expectedRows('\t'), Timeout);
}

void TestRealUse::save_writesTickedRowsToTypedPath() {
    if (!m_rowsTicked)
        QSKIP("The rows were not ticked");
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("chosen")));
    const QString path = m_dir.filePath(QStringLiteral("chosen/words.txt"));

    QVERIFY2(clickAt(SaveButton.translated(ToolbarOrigin).center()), qPrintable(m_toolFailure));
    unsigned long dialog = 0;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = m_probe->findMappedWindow(SaveDialogTitle)) != 0, Timeout);
    // The dialog takes the keyboard itself, with the file name field focused.
    QTRY_COMPARE_WITH_TIMEOUT(m_screen->inputFocus(), dialog, Timeout);
    QVERIFY2(xdotool({QStringLiteral("type"), path}), qPrintable(m_toolFailure));
    QVERIFY2(xdotool({QStringLiteral("key"), QStringLiteral("Return")}), qPrintable(m_toolFailure));

    QTRY_COMPARE_WITH_TIMEOUT(m_probe->findMappedWindow(SaveDialogTitle), 0UL, Timeout);
    // The file appears whole, under its name, once it is complete.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), Timeout);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), expectedRows(','));
    QCOMPARE(QDir(m_dir.filePath(QStringLiteral("chosen"))).entryList(QDir::Files),
             QStringList{QStringLiteral("words.txt")});
}

void TestRealUse::clean_enterAnswersNoAndYesTakesItsKey() {
    if (!m_rowsTicked)
        QSKIP("The rows were not ticked");
    const QList<Cell> ticked = TickedByMouse + TickedBySpaceBar;

    // Enter, the reflex of a user who wants the box gone, keeps every tick.
    QVERIFY2(clickAt(CleanButton.translated(ToolbarOrigin).center()), qPrintable(m_toolFailure));
    unsigned long question = 0;
    QTRY_VERIFY_WITH_TIMEOUT((question = cleanQuestion()) != 0, Timeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_screen->inputFocus(), question, Timeout);
    QVERIFY2(xdotool({QStringLiteral("key"), QStringLiteral("Return")}), qPrintable(m_toolFailure));
    QTRY_COMPARE_WITH_TIMEOUT(cleanQuestion(), 0UL, Timeout);
    for (const Cell& cell : ticked)
        QVERIFY(rowIsTicked(cell.column, cell.row));

    // Yes by its key.
    QVERIFY2(clickAt(CleanButton.translated(ToolbarOrigin).center()), qPrintable(m_toolFailure));
    QTRY_VERIFY_WITH_TIMEOUT((question = cleanQuestion()) != 0, Timeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_screen->inputFocus(), question, Timeout);
    QVERIFY2(xdotool({QStringLiteral("key"), QStringLiteral("y")}), qPrintable(m_toolFailure));
    QTRY_COMPARE_WITH_TIMEOUT(cleanQuestion(), 0UL, Timeout);
    for (const Cell& cell : ticked)
        QTRY_VERIFY_WITH_TIMEOUT(!rowIsTicked(cell.column, cell.row), Timeout);
}

void TestRealUse::pastedLines_giveOneColumnPerLine() {
    if (!m_columnsFilled)
        QSKIP("The columns were not filled");
    typeSeedsAndEnter(QStringLiteral("happy\ncar\nlight\n"), true);
    if (QTest::currentTestFailed())
        return;
    m_columnWidth = m_probe->geometry(m_window).width() / 3;
    QTRY_VERIFY_WITH_TIMEOUT(columnsShown(3), Timeout);
}

void TestRealUse::closingWindow_endsProgramWithSuccess() {
    QVERIFY(m_window);
    m_probe->requestClose(m_window);
    QTRY_COMPARE_WITH_TIMEOUT(m_program.state(), QProcess::NotRunning, Timeout);
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
}

// Started with --language, on the fixture thesauri: the columns Copy puts on
// the clipboard are the command line's for that language; a language chosen
// in the window is kept in the user's settings file.
void TestRealUse::languageForOneRun_columnsReadThroughCopy() {
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished();
    }
    QProcessEnvironment fixtures;
    fixtures.insert(QStringLiteral("XDG_DATA_DIRS"),
                    QStringLiteral(VERBALOOM_TEST_DATA "/languages"));
    fixtures.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(fixtures);
    const QStringList seeds{QStringLiteral("Auto"), QStringLiteral("schnell")};
    QList<QStringList> columns;
    QVERIFY2(readColumns({QStringLiteral("--language"), QStringLiteral("de_DE")}, seeds,
                         environment, &columns),
             qPrintable(m_toolFailure));
    QCOMPARE(columns.size(), 2);
    startProgram(fixtures, {QStringLiteral("--language"), QStringLiteral("de_DE")});
    if (QTest::currentTestFailed())
        return;
    m_columnWidth = m_probe->geometry(m_window).width() / int(seeds.size());

    typeSeedsAndEnter(seeds.join(u' '), false);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(rowShowsWord(1, 0) && rowShowsWord(2, 0), Timeout);
    for (int column = 1; column <= 2; ++column) {
        for (int row = 0; row < columns.at(column - 1).size(); ++row) {
            QVERIFY2(clickAt(checkBoxCentre(column, row)), qPrintable(m_toolFailure));
            QTRY_VERIFY_WITH_TIMEOUT(rowIsTicked(column, row), Timeout);
        }
    }
    QVERIFY2(clickAt(CopyButton.translated(ToolbarOrigin).center()), qPrintable(m_toolFailure));
    QTRY_COMPARE_WITH_TIMEOUT(clipboardBytes(), exportRows(columns, '\t'), Timeout);

    // The language drop-down by its caption's shortcut, then the next language.
    for (const char* key : {"alt+l", "Down"})
        QVERIFY2(xdotool({QStringLiteral("key"), QLatin1String(key)}), qPrintable(m_toolFailure));
    m_probe->requestClose(m_window);
    QTRY_COMPARE_WITH_TIMEOUT(m_program.state(), QProcess::NotRunning, Timeout);
    QCOMPARE(m_program.exitCode(), 0);
    QFile settings(m_dir.filePath(QStringLiteral("config/verbaloom/verbaloom.conf")));
    QVERIFY2(settings.open(QIODevice::ReadOnly), qPrintable(settings.fileName()));
    QVERIFY2(settings.readAll().contains("language=en_US"), "the language chosen is not kept");
}

void TestRealUse::darkPalette_everyTextReadsAtLeast4point5To1() {
    QVERIFY2(QFileInfo::exists(DarkerScheme),
             "qt6ct's colour schemes are missing; script/setup installs qt6ct");
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished();
    }
    // A desktop set to a dark scheme through qt6ct, as a user would set it.
    const QString configFolder = m_dir.filePath(QStringLiteral("config/qt6ct"));
    QVERIFY(QDir().mkpath(configFolder));
    QFile config(configFolder + QStringLiteral("/qt6ct.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[Appearance]\ncolor_scheme_path=" + DarkerScheme.toUtf8() +
                 "\ncustom_palette=true\nstyle=Fusion\n");
    config.close();
    QProcessEnvironment dark;
    dark.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("qt6ct"));
    startProgram(dark);
    if (QTest::currentTestFailed())
        return;

    typeSeedsAndEnter(Seeds.join(u' '), false);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(columnsShown(2), Timeout);
    QVERIFY2(clickAt(checkBoxCentre(1, 1)), qPrintable(m_toolFailure));
    QTRY_VERIFY_WITH_TIMEOUT(rowIsTicked(1, 1), Timeout);
    QVERIFY2(clickAt(wordCentre(1, 2)), qPrintable(m_toolFailure));
    const auto rowBackground = [this](int row) {
        return commonestColour(m_screen->grab(onScreen(rowBody(1, row))));
    };
    QTRY_VERIFY_WITH_TIMEOUT(rowBackground(2) != rowBackground(0), Timeout);

    const QRect footerLine(8, m_footerTop + 6, 600, 18);
    const QImage footer = m_screen->grab(onScreen(footerLine));
    const QColor footerBackground = QColor::fromRgb(commonestColour(footer));
    const struct {
        const char* what;
        double ratio;
    } texts[] = {
        {"header", measuredContrast(m_screen->grab(
                       onScreen(QRect(columnLeft(1), HeaderTop, m_columnWidth, RowHeight))))},
        {"row", measuredContrast(m_screen->grab(onScreen(rowBody(1, 0))))},
        {"ticked row", measuredContrast(m_screen->grab(onScreen(rowBody(1, 1))))},
        {"selected row", measuredContrast(m_screen->grab(onScreen(rowBody(1, 2))))},
        {"footer text", measuredContrast(footer)},
        {"footer link", ReadableColours::contrastRatio(underlineColour(footer), footerBackground)},
    };
    QStringList report;
    for (const auto& text : texts)
        report
            << QStringLiteral("%1 %2:1").arg(QLatin1String(text.what)).arg(text.ratio, 0, 'f', 1);
    qInfo("%s", qPrintable(report.join(QStringLiteral(", "))));
    for (const auto& text : texts)
        QVERIFY2(text.ratio >= 4.5, text.what);
    // The scheme is dark indeed: light text on a dark footer.
    QVERIFY(ReadableColours::relativeLuminance(footerBackground) < 0.1);

    m_probe->requestClose(m_window);
    QTRY_COMPARE_WITH_TIMEOUT(m_program.state(), QProcess::NotRunning, Timeout);
}

QTEST_GUILESS_MAIN(TestRealUse)
#include "TestRealUse.moc"
