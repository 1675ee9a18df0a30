#pragma once

#include "App/Core/Enums.h"

#include <QPushButton>
#include <QString>

// A button that translates its own title once, when it is made: the title given is a
// key phrase. A title set later is shown as given.
class LocalizedButton : public QPushButton {
    Q_OBJECT
public:
    explicit LocalizedButton(const QString& keyPhrase = {}, QWidget* parent = nullptr);

    void localize();

    CustomFont customFont() const { return m_customFont; }
    void setCustomFont(CustomFont font) { m_customFont = font; }
    QString customFontString() const { return m_customFontString; }
    void setCustomFontString(const QString& name);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double size);

private:
    CustomFont m_customFont = CustomFont::regular;
    QString m_customFontString = QStringLiteral("regular");
    double m_fontSize = 16;
};
