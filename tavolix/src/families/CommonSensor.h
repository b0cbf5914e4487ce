#pragma once
// The sensor and controller families whose device protocols this build does not speak: each type
// number creates an object with its model name, the interfaces the model accepts and the common
// behaviour of every sensor (open and close, parameters, the library's own commands, "Cmd_Generic"
// with the raw bytes of SP_CmdStr, whose answer is whatever arrives within the answer timeout).
// A model's own commands fail with -14.
#include <cstdint>

#include "families/SensorLZR.h"
#include "sensor/KqSensor.h"

namespace tavolix {

struct CommonModel {
  const char *className;  // the class the type number stands for, for traces
  const char *modelName;
  uint32_t interfaces;    // InterfaceBit of each accepted kind
};

class CommonSensor : public KqSensor {
 public:
  explicit CommonSensor(const CommonModel &model) : m_Model(model) {}

  bool IsInterfaceSupported() override { return (m_Model.interfaces & InterfaceBit(m_InterfaceKind)) != 0; }
  const char *GetSensorName() const override { return m_Model.modelName; }
  const char *ClassName() const { return m_Model.className; }
  void SetDefaultParams(ParamExchange &params, HWInterface *) override;
  int BuildCommand(ParamExchange &params, std::string &commandText) override;
  // Collects what arrives within CP_SensorAnswerTimeout (default 300 ms) into SA_CompleteAnswer;
  // nothing at all is -8, or -20 with CP_CheckNoSensorAnswer.
  int ReadAnswer(ParamExchange &params) override;

  // Ring size given to a model that has no default of its own.
  static constexpr int kRingBufferDefault = 16384;

 private:
  const CommonModel &m_Model;
};

}  // namespace tavolix
