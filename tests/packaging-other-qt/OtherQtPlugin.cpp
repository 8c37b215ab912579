// A Qt plugin with the skin's identifier and nothing else, built with the
// Qt major a host under test does not use.

#include <QObject>
#include <QtPlugin>

class OtherQtPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "team.Quillmont.Tarvisco.SkinInterface.CorvethSkin")
};

#include "OtherQtPlugin.moc"
