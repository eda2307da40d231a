#pragma once

#include <QFont>
#include <QObject>
#include <QSize>

// Qt user-data slot under which a widget's placement record is kept.
constexpr uint RadioUserDataId = 256;

// A child's geometry as fractions of its parent, made at the parent's first
// resize; the parent places the child at these fractions on every later resize.
class RadioUSerData : public QObjectUserData
{
public:
    ~RadioUSerData() override = default;

    // The record attached to a widget under RadioUserDataId, or null.
    static RadioUSerData* mFind(const QObject* object);
    // Attach a record under RadioUserDataId; the object owns it from then on.
    static void mAttach(QObject* object, RadioUSerData* data);

    double xRatio = 0.0;
    double yRatio = 0.0;
    double widthRatio = 0.0;
    double heightRatio = 0.0;
    QFont originalFont;
    QSize originalSize{-1, -1};
};
