/*
 * Replaces a list of search texts in a string, one pair after another.
 */
#include "app/os_init.h"

namespace crayonix {

QString replaceEach(QString text, const QStringList& search, const QStringList& replace) {
    const qsizetype n = std::min(search.size(), replace.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString& from = search[i];
        const QString& to = replace[i];
        if (from.isEmpty() || to.contains(from, Qt::CaseInsensitive)) continue;
        qsizetype at;
        // Searching from the start again also finds matches a replacement creates: removing "ab"
        // turns "aabb" into "ab", then into nothing.
        while ((at = text.indexOf(from, 0, Qt::CaseInsensitive)) >= 0)
            text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace crayonix
