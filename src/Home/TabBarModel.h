#pragma once

#include <QString>

// One tab of the custom tab bar. Only the badge text can change once made.
class TabBarModel {
public:
    TabBarModel(const QString& title, const QString& img, const QString& selectedImg, const QString& badgeCount);

    QString title() const { return m_title; }
    // Image name; "" means no image.
    QString img() const { return m_img; }
    // Image shown while selected; "" tints `img` instead (template rendering only).
    QString selectedImg() const { return m_selectedImg; }

    // Shown when the bar is built; "" hides the badge.
    QString badgeCount;

private:
    QString m_title;
    QString m_img;
    QString m_selectedImg;
};
