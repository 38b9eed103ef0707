// Build helper: turns the program's main icon into the picture files that the build needs, in the
// format that the output's name ends with:
// - .png, a PNG file;
// - .argb, the window's icon as the program reads it without any decoder: its width and height,
//   then its pixels row by row, each a 32-bit word (alpha, red, green, blue from the top byte
//   down), every word little-endian.
// Usage: zir-icon-png <icon.ico> <output.png|output.argb>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <cstdio>

namespace {

bool WriteArgb(const QImage &icon, const QString &fileName)
{
    const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    const auto append = [&bytes](quint32 word) {
        const quint32 little = qToLittleEndian(word);
        bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
    };
    append(quint32(pixels.width()));
    append(quint32(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x)
            append(pixels.pixel(x, y));
    }
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zir-icon-png <icon.ico> <output.png|output.argb>\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage icon = reader.read();
    if (icon.isNull()) {
        std::fprintf(stderr, "zir-icon-png: cannot read %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    const bool written = output.endsWith(QLatin1String(".argb")) ? WriteArgb(icon, output)
                                                                 : icon.save(output, "PNG");
    if (!written) {
        std::fprintf(stderr, "zir-icon-png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
