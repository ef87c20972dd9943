// How a screen reads its menu file.
#include "engine/Menu2D/Attributes.hpp"
#include "engine/Menu2D/ElementTags.hpp"
#include "engine/Menu2D/MenuBase2D.hpp"
#include "engine/Menu2D/MenuGroup2D.hpp"
#include "engine/Menu2D/MenuStyle2D.hpp"
#include "engine/Menu2D/MenuTexture2D.hpp"
#include "engine/Network/ResourceLoader.hpp"
#include "runtime/assets/Xml.hpp"
#include "runtime/core/Log.hpp"

#include <algorithm>

namespace engine {

void MenuBase2D::loadMenuFile(std::string_view name) {
    // A screen without an asset manager ends in the same warning as a missing document.
    if (const rt::XmlPtr document = mAssetManager ? mAssetManager->getXml(name) : nullptr)
        LoadMenu(*document);
    else
        rt::log::warning("Menu: there is no menu file \"{}\"", name);
}

void MenuBase2D::LoadMenu(const pugi::xml_node& xml) {
    // Load() sets this again: before this call returns if the file has no textures, otherwise once
    // they have all arrived.
    mIsLoaded = false;
    if (const pugi::xml_node root = rt::rootElement(xml))
        processXML(root);
}

void MenuBase2D::LoadMenu(const std::string& url) {
    mIsLoaded = false;
    rt::log::debug("Loading Menu: {}", url);
    // Must be set before the request, because menuLoaded() stores the document under this name.
    mName = url;
    mStreamed = true;
    ResourceLoader().getData(mAssetServer + url, rt::tied(this, &MenuBase2D::menuLoaded));
}

void MenuBase2D::preLoadMenu(const std::string& url) {
    // Must come before the reading, since Load() checks it to leave the elements uncreated.
    mPreLoad = true;
    LoadMenu(url + ".xml");
}

void MenuBase2D::menuLoaded(const std::string& data, int /*id*/) {
    const rt::XmlPtr document = rt::parseXml(data);
    if (!document) {
        rt::log::warning("Menu: \"{}\" is not XML", mName);
        return;
    }
    // Stored before LoadMenu(), because a name attribute on the root element replaces mName.
    if (mAssetManager)
        mAssetManager->addXml(mName, document);
    LoadMenu(*document);
}

void MenuBase2D::processXML(const pugi::xml_node& xml) {
    MenuContainer2D::processXML(xml);
    const Attributes attributes(xml);
    // 0 is a real colour, so an absent attribute has to leave mBackground at -1 and not at 0.
    if (attributes.has("background")) {
        rt::Color background = 0;
        attributes.readColor("background", background);
        mBackground = static_cast<int>(background);
    }
    attributes.read("menu", mMenu);

    // Only the outermost reading starts the counts afresh. A nested screen read from within it
    // finds a depth above 0 and adds to the same totals. The object is overwritten in place, so
    // that the screens sharing it keep seeing the same counts.
    if (mReading->depth == 0)
        *mReading = {};
    mIsProcessing = true;
    processElements(xml, mAssets, mNamedAssets, this);
    // Cleared before LoadTextures(), which can go straight on to create the elements.
    mIsProcessing = false;
    LoadTextures();
}

void MenuBase2D::processElements(const pugi::xml_node& xml, Assets& assets, NamedAssets& namedAssets,
                                 MenuAsset2D* parent) {
    ++mReading->depth;
    for (const pugi::xml_node& child : xml.children()) {
        if (!mayReadElement())
            break;
        processElement(child, assets, namedAssets, parent);
    }
    --mReading->depth;
}

bool MenuBase2D::mayReadElement() {
    // The depth is tested first, so an element that lies too deep is not counted. Levels up to 48
    // and the 10000th element are still read. Too much depth ends only the levels below the limit,
    // while too many elements end every open level, because that count is not lowered on the way
    // out.
    if (mReading->depth <= MAX_DEPTH && ++mReading->elements <= MAX_ELEMENTS)
        return true;
    // The exchange keeps this to one warning for each reading, however many levels stop.
    if (!std::exchange(mReading->wasCutShort, true))
        rt::log::warning("Menu: the file is too deep or too large, and a part of it is left out");
    return false;
}

void MenuBase2D::processElement(const pugi::xml_node& xml, Assets& assets, NamedAssets& namedAssets,
                                MenuAsset2D* parent) {
    const std::string_view tag = xml.name();
    if (tag == "texture") {
        // Textures are only collected here; processXML starts loading them after the whole tree
        // has been read.
        mTextures.emplace_back(std::make_shared<MenuTexture2D>(this))->processXML(xml);
        return;
    }

    const bool isStyle = tag == "style" || tag == "textstyle";
    const std::shared_ptr<MenuAsset2D> element = isStyle         ? std::make_shared<MenuStyle2D>(this)
                                                 : tag == "menu" ? makeNestedMenu(xml)
                                                                 : makeElement(tag, parent);
    // An element that could not be made is left out together with its children.
    if (!element)
        return;
    element->processXML(xml);
    // A group keeps its own list and names, so the same name may stand in two groups.
    if (auto* group = dynamic_cast<MenuGroup2D*>(element.get()))
        processElements(xml, group->mAssets, group->mNamedAssets, group);

    // A style is never displayed; it is reachable only by its name.
    if (!isStyle)
        assets.push_back(element);
    // When a name occurs twice in one scope, the later element takes the map entry, but both stay
    // in the list.
    if (!element->mName.empty() && tag != "scrolltext")
        namedAssets[element->mName] = element;
}

std::shared_ptr<MenuAsset2D> MenuBase2D::makeNestedMenu(const pugi::xml_node& xml) {
    const Attributes attributes(xml);
    if (!attributes.has("menu") || !mNewMenuCallback)
        return nullptr;
    const std::shared_ptr<MenuBase2D> nested = mNewMenuCallback(*this, std::string(attributes.text("menu")));
    // Must happen before processElement() calls processXML on the nested screen, or that would
    // count from zero.
    if (nested)
        nested->mReading = mReading;
    return nested;
}

void MenuBase2D::includeFile(const std::string& name) {
    const rt::XmlPtr document = mAssetManager ? mAssetManager->getXml(name) : nullptr;
    if (!document)
        return;
    // Holds only the includes being read at this moment. If b includes c and c includes b, the
    // second b is refused; including b twice side by side works, because its name is popped in
    // between.
    std::vector<std::string>& open = mReading->includes;
    if (std::ranges::find(open, name) != open.end()) {
        rt::log::warning("Menu: \"{}\" includes itself", name);
        return;
    }
    open.push_back(name);
    processElements(document->document_element(), mAssets, mNamedAssets, this);
    open.pop_back();
}

} // namespace engine
