// Build helper: turns the program's main icon into the PNG that the Linux desktop entry names.
// Usage: zir-icon-png <icon.ico> <icon.png>

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zir-icon-png <icon.ico> <icon.png>\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage icon = reader.read();
    if (icon.isNull()) {
        std::fprintf(stderr, "zir-icon-png: cannot read %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "zir-icon-png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
