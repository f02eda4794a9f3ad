// Reads any bytes as comma-separated text. Besides not failing: whatever reads without an error
// is written again and reads back as the same records, field for field, and the line of every
// record lies within the text.
#include "library/Csv.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const lw::csv::Table table = lw::csv::read(bytes);
    const int lines = int(bytes.count('\n') + bytes.count('\r')) + 1;
    for (const lw::csv::Record &record : table.records)
        require(record.line >= 1 && record.line <= lines && !record.fields.isEmpty());
    if (table.error)
        return 0;

    QByteArray written = lw::csv::ByteOrderMark;
    for (const lw::csv::Record &record : table.records)
        written += lw::csv::recordLine(record.fields);
    const lw::csv::Table again = lw::csv::read(written);
    require(!again.error);
    require(again.records.size() == table.records.size());
    for (size_t i = 0; i < table.records.size(); ++i)
        require(again.records[i].fields == table.records[i].fields);
    return 0;
}
