#pragma once

#include <QString>
#include <QStringList>

namespace crayonix {

/// Replaces, pair by pair in list order, every occurrence of search[i] by replace[i],
/// ignoring case, until none is left. A pair whose replacement would bring its search text
/// back (equal texts included) is skipped, so the loop always ends.
QString replaceEach(QString text, const QStringList& search, const QStringList& replace);

} // namespace crayonix
