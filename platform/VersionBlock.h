#pragma once

#include <QMap>
#include <QString>
#include <QVector>

#include <optional>

// A file's version resource: its translation list and its string tables,
// read the way VerQueryValueW reads them. Table keys and field names compare
// without regard to case, so "040904b0" finds the table "040904B0".
class VersionBlock
{
public:
    struct Translation
    {
        quint16 language = 0;
        quint16 codePage = 0;
    };

    void addTranslation(quint16 language, quint16 codePage);
    void setString(const QString& table, const QString& field, const QString& value);

    // The "\VarFileInfo\Translation" entries, in order.
    QVector<Translation> translations() const;
    // The value at a path "\StringFileInfo\<table>\<field>"; nothing when absent.
    std::optional<QString> queryString(const QString& path) const;

private:
    QVector<Translation> m_translations;
    QMap<QString, QString> m_strings; // "<TABLE>\<FIELD>" upper-cased -> value
};

// The version block of the file at path, as GetFileVersionInfoW reads it: a
// block registered for that path, else the running executable's own block
// when path names the running executable, else nothing (no file on this
// platform carries one).
std::optional<VersionBlock> versionBlockOf(const QString& path);
// The running executable's block: translation 0x0409 / 0x04B0 and the string
// table "040904B0" with the product name, file and product version.
VersionBlock executableVersionBlock();
void registerVersionBlock(const QString& path, const VersionBlock& block);
void clearVersionBlocks();
