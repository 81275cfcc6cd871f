/*
 * Carries the list of image sets between the server, memory and the store. At loading, the stored
 * record is unpacked into storedList and the request to the server goes out whether or not a
 * record was found. Saving packs serverList, not storedList, in the layout that loading reads, so
 * the two loops must change together. serverList has to be filled before it is saved, or a count
 * of zero replaces the record.
 */
#include "app/ImageSource.h"

#include <exception>
#include <utility>

#include "store/DataReader.h"
#include "store/DataWriter.h"
#include "core/Fault.h"
#include "store/LocalStore.h"
#include "core/StaticReset.h"
#include "net/Log.h"
#include "requests/RequestService.h"

namespace rpg {

ObjectVector<ImageSourcePtr> ImageSource::serverList;
ObjectVector<ImageSourcePtr> ImageSource::storedList;

namespace {
StaticReset imageSourceReset(StartupRank::Utilities, &ImageSource::resetStatics);
}  // namespace

ImageSource::ImageSource(std::string id, int32_t v) : ID(std::move(id)), version(v) {}

void ImageSource::resetStatics() {
    serverList = ObjectVector<ImageSourcePtr>();
    storedList = ObjectVector<ImageSourcePtr>();
}

void ImageSource::loadStoredList() {
    // Nothing ever adds a name here: the request always asks with an empty list.
    ObjectVector<OptText> wanted;
    auto record = LocalStore::readBytes(STORE_KEY);
    // Without a record storedList is left as it was; it is replaced below once there are bytes to
    // read.
    if (!record) {
        RequestService::getInstance().requestImageSources(wanted);
        return;
    }
    storedList = ObjectVector<ImageSourcePtr>();
    try {
        DataReader reader(std::move(*record));
        const int32_t count = reader.readShort();
        // A zero or negative count runs no step and leaves the list empty.
        for (int32_t i = 0; i < count; ++i) {
            std::string id = reader.readUTF();
            const int32_t entryVersion = reader.readByte();
            storedList.addElement(std::make_shared<ImageSource>(std::move(id), entryVersion));
        }
        reader.close();
    } catch (const std::exception&) {
        // A damaged record ends the list where the damage starts.
    }
    Log::plain("image sources: server " + std::to_string(serverList.size()) + ", stored " +
               std::to_string(storedList.size()));
    RequestService::getInstance().requestImageSources(wanted);
}

// Builds the whole record in memory before the store is touched, so a fault while packing an entry
// leaves the stored bytes alone.
void ImageSource::saveList() {
    try {
        DataWriter writer;
        writer.writeShort(serverList.size());
        for (const ImageSourcePtr& entry : serverList) {
            writer.writeUTF(deref(entry).ID);
            writer.writeByte(entry->version);
        }
        LocalStore::writeBytes(STORE_KEY, writer.toByteArray().value_or(ByteArray{}));
        writer.close();
    } catch (const std::exception&) {
        // The old record stays; the next list from the server tries again.
    }
}

}  // namespace rpg
