#include "dates/DateForms.h"
#include "InfoCommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    // No window: the texts need only the locale, read once as the window
    // reads it.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvenda-info"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVENDA_VERSION));
    DateForms::current();

    QTextStream out(stdout);
    QTextStream err(stderr);
    return InfoCommand::run(QCoreApplication::arguments(), out, err);
}
