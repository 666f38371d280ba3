#pragma once

#include <QString>

// A built-in template as report text. The byte-order mark of its resource file is an
// encoding mark, not part of the first line: the reports never start with one, whichever
// way the template was decoded, and the file writer puts exactly one in front of the
// saved Word document.
inline QString TemplateText(const QString &resourceText)
{
    if (resourceText.startsWith(QChar(0xFEFF)))
        return resourceText.mid(1);
    return resourceText;
}
