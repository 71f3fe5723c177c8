/*
 * Joins a size's folder and a page's name into a relative PNG path.
 */
#include "assets/pages.h"

namespace crayonix::pages {

QString pageFile(const Page& page, const PageSize& size) {
    return QStringLiteral("%1/%2.png").arg(QLatin1String(size.folder), QLatin1String(page.name));
}

} // namespace crayonix::pages
