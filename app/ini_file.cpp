/*
 * Turns INI text into an ordered list of sections, each with its ordered entries, and back.
 * Loading goes through parse, which replaces the whole list; saving writes what toText builds from
 * it. Lookups and changes both go through findSection, so one case-insensitive match decides which
 * section is meant. Comments and blank lines are dropped while parsing, so a load followed by a
 * save doesn't bring them back.
 */
#include "app/ini_file.h"

#include "engine/save_file.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

namespace crayonix {

bool IniFile::load(const QString& path) {
    // Cleared before the open, so a failed load leaves no values from an earlier file.
    m_sections.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    parse(file.readAll());
    return true;
}

bool IniFile::save(const QString& path) const {
    const QByteArray text = toText();
    QString reason;
    // A short write counts as a failure; the reason text is dropped and the caller gets only the
    // bool.
    return saveFile(
        path, [&](QSaveFile& file, QString&) { return file.write(text) == text.size(); }, reason);
}

void IniFile::parse(const QByteArray& text) {
    m_sections.clear();
    Section* current = nullptr;
    const QString all = QString::fromUtf8(text);
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = start;
        while (end < all.size() && all[end] != u'\n' && all[end] != u'\r') ++end;
        const QString line = all.mid(start, end - start).trimmed();
        // CRLF counts as one line end: in "a=1\r\nb=2" end moves from 3 to 4, and the next line
        // starts at 5.
        if (end < all.size() && all[end] == u'\r' && end + 1 < all.size() && all[end + 1] == u'\n')
            ++end;
        start = end + 1;

        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // Without a closing bracket the rest of the line is the name: "[Pens" gives "Pens".
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            // A repeated header reopens the earlier section, so its new keys join the old ones.
            current = findSection(name);
            if (!current) {
                m_sections.push_back({name, {}});
                // Taken after the push_back, which may move the sections and leave older pointers
                // dangling.
                current = &m_sections.back();
            }
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!current || eq <= 0) continue; // keys outside a section or without "=" are skipped
        const QString key = line.left(eq).trimmed();
        const bool known =
            std::any_of(current->entries.begin(), current->entries.end(), [&](const Entry& e) {
                return e.key.compare(key, Qt::CaseInsensitive) == 0;
            });
        // Split at the first "=" only: "a=b=c" gives key "a" and value "b=c".
        if (!known) current->entries.push_back({key, line.mid(eq + 1).trimmed()}); // first one wins
    }
}

QByteArray IniFile::toText() const {
    QString out;
    bool first = true;
    for (const Section& s : m_sections) {
        if (!first) out += u'\n';
        first = false;
        out += QLatin1Char('[') + s.name + QLatin1String("]\n");
        for (const Entry& e : s.entries) out += e.key + u'=' + e.value + u'\n';
    }
    return out.toUtf8();
}

IniFile::Section* IniFile::findSection(const QString& name) {
    for (Section& s : m_sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

const IniFile::Section* IniFile::findSection(const QString& name) const {
    // The cast is sound because the other overload only reads, and the result is const again.
    return const_cast<IniFile*>(this)->findSection(name);
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    const Section* s = findSection(section);
    if (!s) return std::nullopt;
    for (const Entry& e : s->entries)
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) return e.value;
    return std::nullopt;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    Section* s = findSection(section);
    if (!s) {
        m_sections.push_back({section, {}});
        s = &m_sections.back();
    }
    for (Entry& e : s->entries) {
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
            // The entry keeps its place and the spelling of its key; only the value changes.
            e.value = value;
            return;
        }
    }
    s->entries.push_back({key, value});
}

QStringList IniFile::sections() const {
    QStringList out;
    for (const Section& s : m_sections) out << s.name;
    return out;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList out;
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries) out << e.key;
    return out;
}

} // namespace crayonix
