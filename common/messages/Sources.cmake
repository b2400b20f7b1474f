set(TESSERA_SOURCES BaseMessage.h BaseRecordMessage.h IBaseModel.h IMessage.h UpdateConsumablesMessage.h WindowMessages.h)
