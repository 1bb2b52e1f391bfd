// verbaloom-brand: shows or changes the footer link address stored in a built
// Verbaloom program, for resellers who ship it under their own address.

#include "BrandingImage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <stdexcept>

namespace {

constexpr int exitRefused = 1;
constexpr int exitUsage = 2;

const QString usage = QStringLiteral(
    "Usage:\n"
    "  verbaloom-brand show PROGRAM\n"
    "      Prints the footer link address stored in PROGRAM (an empty line\n"
    "      when it has none).\n"
    "  verbaloom-brand set-link PROGRAM URL [-o OUT]\n"
    "      Stores URL as the footer link address, in PROGRAM itself or in a\n"
    "      copy written to OUT. URL must start with http://, https://, mailto,\n"
    "      file: or ftp:// (or be empty, which shows no link) and take at most\n"
    "      254 bytes. The file is replaced only once the new one is complete,\n"
    "      and keeps PROGRAM's permissions.\n"
    "  verbaloom-brand --help | --version\n"
    "Exit status: 0 done, 1 refused or failed (nothing was changed), 2 bad usage.\n");

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

[[noreturn]] void refuse(const QString& message) {
    throw std::runtime_error(message.toUtf8().toStdString());
}

BrandingImage readProgram(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        refuse(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()));
    return BrandingImage(bytes);
}

// Through a temporary file in the target's folder and a rename, so the target
// is either the old file or the complete new one.
void writeProgram(const QString& path, const QByteArray& bytes,
                  QFileDevice::Permissions permissions) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        refuse(QStringLiteral("%1: cannot write: %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.setPermissions(permissions) || !file.commit())
        refuse(QStringLiteral("%1: cannot write: %2").arg(path, file.errorString()));
}

int show(const QStringList& args) {
    if (args.size() != 1)
        return -1;
    const QString& program = args[0];
    const BrandingImage image = readProgram(program);
    try {
        out() << image.link() << Qt::endl;
    } catch (const std::runtime_error& failure) {
        refuse(QStringLiteral("%1: %2").arg(program, QString::fromUtf8(failure.what())));
    }
    return 0;
}

int setLink(QStringList args) {
    QString output;
    const qsizetype option = args.indexOf(QStringLiteral("-o"));
    if (option >= 0) {
        if (option + 1 >= args.size())
            return -1;
        output = args[option + 1];
        args.remove(option, 2);
    }
    if (args.size() != 2)
        return -1;
    const QString& program = args[0];
    const QString& url = args[1];
    if (output.isEmpty())
        output = program;

    BrandingImage image = readProgram(program);
    try {
        image.setLink(url);
    } catch (const std::runtime_error& failure) {
        refuse(QStringLiteral("%1: %2").arg(program, QString::fromUtf8(failure.what())));
    }
    writeProgram(output, image.bytes(), QFileInfo(program).permissions());
    out() << output << ": link set to " << url << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);

    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        out() << usage;
        return 0;
    }
    if (args.contains(QStringLiteral("--version"))) {
        out() << "verbaloom-brand " VERBALOOM_VERSION << Qt::endl;
        return 0;
    }
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    try {
        int result = -1;
        if (command == QLatin1StringView("show"))
            result = show(args);
        else if (command == QLatin1StringView("set-link"))
            result = setLink(args);
        if (result < 0) {
            err() << usage;
            return exitUsage;
        }
        return result;
    } catch (const std::exception& failure) {
        err() << "verbaloom-brand: " << QString::fromUtf8(failure.what()) << Qt::endl;
        return exitRefused;
    }
}
