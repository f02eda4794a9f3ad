// Writes a test library of a given size, for the benchmark and for trying the program at scale.
#include "benchmarks/LibraryGenerator.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    bool isNumber = false;
    // The program's own name counts as the first argument, so two real arguments make a size of 3.
    // With any other count isNumber stays false and the usage line is printed; toInt also leaves
    // it false for text such as 12x or a number too large for an int.
    const int titles = arguments.size() == 3 ? arguments.at(2).toInt(&isNumber) : 0;
    if (!isNumber || titles < 0) {
        err << "usage: lendwise-generate <path of the new database> <number of titles>\n";
        return 2;
    }
    try {
        const lw::bench::GeneratedLibrary made = lw::bench::generateLibrary(arguments.at(1), titles);
        out << made.titles << " titles (" << made.titlesOut << " out), " << made.people << " people, "
            << lw::bench::GeneratedCategoryCount << " categories written to " << arguments.at(1) << '\n';
    } catch (const lw::store::StoreError &e) {
        err << e.sentence() << '\n';
        // Status 1 is a refusal by the store, as against 2 for a wrong call.
        return 1;
    }
    return 0;
}
