#pragma once
// Text areas lay their paragraphs out in the reading order of the interface language, whatever
// letter a paragraph starts with (an Arabic paragraph often starts with the Latin "Tesmir").

#include <Qt>

class QAbstractScrollArea;

namespace tesmir::editor {

// For QPlainTextEdit and QTextEdit; alignment, when given, holds for every paragraph.
void set_reading_direction(QAbstractScrollArea* area, Qt::LayoutDirection direction,
                           Qt::Alignment alignment = {});

}  // namespace tesmir::editor
