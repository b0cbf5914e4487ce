/* Opens a laser sensor (type 23) on a serial line, prints what it reports about itself and its
 * first ten measured values. */
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <tavolix.h>
#include <time.h>

static int Fail(int32_t h, const char *what) {
  char text[TAVOLIX_ERROR_TEXT_SIZE];
  GetError(h, text, sizeof text);
  fprintf(stderr, "%s: %s\n", what, text);
  ReleaseSensorInstance(h);
  return 1;
}

static int Command(int32_t h, const char *name) {
  SetParameterString(h, "S_Command", name);
  return SensorCommand(h);
}

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s SERIAL_PORT\n", argv[0]);
    return 2;
  }
  int32_t h = CreateSensorInstance(TAVOLIX_TYPE_LASKO_C);
  SetParameterString(h, "IP_Interface", "RS232");
  SetParameterString(h, "IP_Port", argv[1]);
  if (OpenSensor(h) != ERR_NOERROR) return Fail(h, "OpenSensor");
  if (Command(h, "Get_Info") != ERR_NOERROR) return Fail(h, "Get_Info");
  char type[64] = "";
  uint32_t len = sizeof type - 1;
  double range = 0;
  GetParameterString(h, "SA_SensorType", type, &len);
  GetParameterDouble(h, "SA_Range", &range);
  printf("%s, range %g mm\n", type, range);

  if (Command(h, "Dat_Out_On") != ERR_NOERROR) return Fail(h, "Dat_Out_On");
  int32_t raw[10];
  double mm[10];
  int32_t got = 0;
  for (int tries = 0; got < 10 && tries < 500; ++tries) {
    int32_t read = 0;
    if (TransferData(h, raw + got, mm + got, 10 - got, &read) != ERR_NOERROR) return Fail(h, "TransferData");
    got += read;
    const struct timespec pause = {0, 10 * 1000 * 1000};
    nanosleep(&pause, NULL);
  }
  for (int32_t i = 0; i < got; ++i) printf("%d %.4f\n", raw[i], mm[i]);
  CloseSensor(h);
  ReleaseSensorInstance(h);
  return got == 10 ? 0 : 1;
}
