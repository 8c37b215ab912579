#pragma once

// The skin's plugin identifier, the IID of its metadata: what a host reads
// with QPluginLoader::metaData() before it runs any of a library's code. It
// is not the interface identifier (ISkinInterface_iid), which casts use.
#define CorvethSkin_plugin_iid "team.Quillmont.Tarvisco.SkinInterface.CorvethSkin"
