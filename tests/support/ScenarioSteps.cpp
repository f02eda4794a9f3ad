/*
 * Plays one textual step by its prefix: a row selection, typing, a queued answer or, failing
 * those, a button click that must succeed.
 */
#include "support/ScenarioSteps.h"

#include "support/ScriptedMessages.h"
#include "support/WindowDriver.h"

#include <QTest>

namespace lw::test {

void ScenarioSteps::perform(const QString &step) const
{
    // Later colons stay in the argument: "Type2:a:b" gives "a:b".
    const QString argument = step.section(QLatin1Char(':'), 1);
    if (step.startsWith(QLatin1String("Select:"))) {
        select(argument);
    } else if (step.startsWith(QLatin1String("Type"))) {
        // In "Type:Ann" the character read here is the colon, which toInt() turns into field 0.
        type(step.mid(4, 1).toInt(), argument);
    } else if (step == QLatin1String("Answer:No")) {
        messages->answerNext(AnswerNo);
    } else {
        const QString button = buttonPrefix + step;
        QVERIFY2(clickButton(window, button), qPrintable(button));
    }
}

} // namespace lw::test
