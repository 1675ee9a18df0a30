#pragma once

#include "App/Core/Enums.h"

#include <QLabel>
#include <QString>

// A label that translates its own text once, when it is made: the text given is a
// key phrase. Text set later is shown as given.
class LocalizedLabel : public QLabel {
    Q_OBJECT
public:
    explicit LocalizedLabel(const QString& keyPhrase = {}, QWidget* parent = nullptr);

    void localize();

    CustomFont customFont() const { return m_customFont; }
    void setCustomFont(CustomFont font) { m_customFont = font; }
    // Picks the family by name in any letter case; an unknown name keeps the family.
    // The shown font does not change until the size is set.
    QString customFontString() const { return m_customFontString; }
    void setCustomFontString(const QString& name);
    // Shows the family's palette font at this size.
    double fontSize() const { return m_fontSize; }
    void setFontSize(double size);

private:
    CustomFont m_customFont = CustomFont::regular;
    QString m_customFontString = QStringLiteral("regular");
    double m_fontSize = 16;
};
