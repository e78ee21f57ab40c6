/*
 * Checks the start state of the shared Module1 object: its start values, the sizes of its buffers
 * and record tables, and that ResetToStart undoes changes. Module1 is global and outlives each
 * test, so the tests that depend on its values call ResetToStart themselves before comparing.
 */
#include <gtest/gtest.h>

#include "model/Module1.h"

TEST(SharedState, StartValues) {
  Module1.ResetToStart();
  EXPECT_EQ(Module1.SwitchSelectedSwOld, 100);
  EXPECT_EQ(Module1.MidiSpeed, 0);
  EXPECT_EQ(Module1.ChkBitData, 0);
  EXPECT_EQ(Module1.MidiInCnt.size(), 101u);
  EXPECT_TRUE(Module1.SelectArea_CB.empty());
  EXPECT_TRUE(Module1.SelectLpN_IMG.empty());
  EXPECT_EQ(Module1.BufferIn.size(), 200001u);
  EXPECT_EQ(Module1.BufferInS.size(), 201u);
}

TEST(SharedState, UsedShapes) {
  EXPECT_EQ(Module1.DataPreset.size(), 641u);
  EXPECT_EQ(Module1.DataPreset[0].size(), 128u);
  EXPECT_EQ(Module1.DataSong.size(), 480u);
  EXPECT_EQ(Module1.DataSong[0].size(), 64u);
  EXPECT_EQ(Module1.DataSet.size(), 60u);
  EXPECT_EQ(Module1.DataSet[0].size(), 128u);
  EXPECT_EQ(Module1.DataSwitch.size(), 60u);
  EXPECT_EQ(Module1.DataSwitch[0].size(), 64u);
  EXPECT_EQ(Module1.SyxPreset[0].size(), 180u);
  EXPECT_EQ(Module1.SyxSong[0].size(), 90u);
  EXPECT_EQ(Module1.SyxSwitch[0].size(), 90u);
  EXPECT_EQ(Module1.SyxGlobal.size(), 180u);
}

TEST(SharedState, ResetClearsWhatARunChanged) {
  // Writes into the last preset's last byte and other members, and lengthens MidiInCnt, so that
  // the reset has to restore contents and also the length, from 300 back to 101.
  Module1.DataPreset[640][127] = 5;
  Module1.BufferOut[175139] = 9;
  Module1.MidiInCnt.resize(300, 7);
  Module1.Connect_Status = "x";
  Module1.SwitchSelectedSwOld = 3;
  Module1.ResetToStart();
  EXPECT_EQ(Module1.DataPreset[640][127], 0);
  EXPECT_EQ(Module1.BufferOut[175139], 0);
  EXPECT_EQ(Module1.MidiInCnt.size(), 101u);
  EXPECT_TRUE(Module1.Connect_Status.isEmpty());
  EXPECT_EQ(Module1.SwitchSelectedSwOld, 100);
}
