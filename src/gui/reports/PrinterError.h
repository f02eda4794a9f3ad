#pragma once

#include <QString>

#include <stdexcept>

namespace lw::reports {

// A printout that could not be made, carrying the sentence the user is shown. The reason lets a
// window offer another way out (such as saving to a PDF file) when no printer is there.
class PrinterError : public std::runtime_error {
public:
    enum class Reason {
        NoDefaultPrinter,
        JobNotStarted,
        JobBroken,
    };

    PrinterError(Reason reason, const QString &sentence)
        : std::runtime_error(sentence.toStdString()),
          reason_(reason)
    {
    }

    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

} // namespace lw::reports
