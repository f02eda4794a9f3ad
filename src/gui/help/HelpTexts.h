#pragma once

#include <QString>

#include <array>

namespace lw {

// One topic of the help window: its name in the list, the picture shown beside the name, and
// its text, one paragraph without line breaks so the window and the printout can wrap it.
struct HelpTopic {
    QString name;
    QString picture;
    QString text;
};

inline constexpr std::size_t HelpTopicCount = 14;

// The topics in list order, in the language of the installed translation; a topic's index is its
// position in the list.
std::array<HelpTopic, HelpTopicCount> helpTopics();

} // namespace lw
