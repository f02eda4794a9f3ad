#pragma once

#include <QColor>

namespace lw {

// Edit mode of a maintenance window; the setup window uses only browse and editing.
enum EditMode : qint16 {
    EditModeBrowse = 0,
    EditModeAdding = 1,
    EditModeEditing = 2,
};

inline bool isUpdating(qint16 mode)
{
    return mode == EditModeAdding || mode == EditModeEditing;
}

// Windows, labels and caption panels at rest are light grey; the field being typed into and
// the operation under way are marked white.
inline const QColor NormalColour{0xC0, 0xC0, 0xC0};
inline const QColor HighlightColour{0xFF, 0xFF, 0xFF};

} // namespace lw
