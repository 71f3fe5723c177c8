#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace crayonix {

/// A small INI reader and writer that keeps sections and keys in the order they were
/// read or first set (QSettings sorts them). Names compare case-insensitively.
class IniFile {
public:
    /// Reads a file; false (and an empty object) when it is missing or unreadable.
    bool load(const QString& path);
    /// Writes the whole file through QSaveFile, so a failed write keeps the old one whole.
    bool save(const QString& path) const;

    /// Replaces the contents with the sections and keys of an INI text.
    void parse(const QByteArray& text);
    /// The INI text: sections in order, a blank line between them, LF line ends.
    QByteArray toText() const;

    /// The trimmed value of a key, or nothing when the section or key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const;
    /// Sets a key; a new key goes to the end of its section, a new section to the end.
    void setValue(const QString& section, const QString& key, const QString& value);

    QStringList sections() const;
    QStringList keys(const QString& section) const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;

    std::vector<Section> m_sections;
};

} // namespace crayonix
