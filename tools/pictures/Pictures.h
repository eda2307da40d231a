#pragma once

#include <QImage>
#include <QList>
#include <QString>

// One picture of Resource/Images: its file name and content.
struct Picture
{
    QString fileName;
    QImage image;
};

// Window, panel and title backgrounds, lines and strips.
QList<Picture> panelPictures();
// Buttons, indicators, slider parts and title-bar glyphs, with their state variants.
QList<Picture> controlPictures();
// The car, the speakers, the listening position and the sound waves.
QList<Picture> decorationPictures();
