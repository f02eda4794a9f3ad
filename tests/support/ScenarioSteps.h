#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace lw::test {

class ScriptedMessages;

// The steps of a maintenance window's scenario table, played as a user would:
//   "Select:<row>"        picks the row of the list,
//   "Type<field>:<text>"  types into a box; the field number is left out where there is one box,
//   "Answer:No"           has the next question answered No,
//   any other step        is a button's role: "Add" clicks the button <buttonPrefix>Add.
struct ScenarioSteps {
    QWidget *window;
    ScriptedMessages *messages;
    QString buttonPrefix;
    std::function<void(const QString &row)> select;
    std::function<void(int field, const QString &text)> type;

    void perform(const QString &step) const;
};

} // namespace lw::test
