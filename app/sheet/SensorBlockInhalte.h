#pragma once
// The controls of the sensor blocks: the port and instrument boxes of the serial sensor block,
// and the device box of the USB sensor block, which lists the attached devices anew each time it
// opens. A choice is one undoable edit.

namespace simapp {

// Enters the makers for blocks of types 16 and 17.
void SensorBlockInhalteEintragen();

} // namespace simapp
