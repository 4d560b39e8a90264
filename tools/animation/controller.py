import os, sys
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'Animations'))
STAGE_NAMES = {1: 'the hatchling', 2: 'the juvenile', 3: 'the grown Zarn'}
TEXT = '''<!-- Zarn's body in a run (%s): the motor sets Speed, vSpeed, Ground, Crouch, Jump, Attack, Roar, Blink, Hit2
     and Death; the collisions set Hit1. Layer 0 moves the whole body, layer 1 lays a bite or a roar over the neck,
     head and arms whatever the legs do, layer 2 blinks. -->
<controller>
  <float name="Speed"/>
  <float name="vSpeed"/>
  <bool name="Ground" value="true"/>
  <bool name="Crouch"/>
  <bool name="Death"/>
  <trigger name="Jump"/>
  <trigger name="Attack"/>
  <trigger name="Roar"/>
  <trigger name="Blink"/>
  <trigger name="Hit1"/>
  <trigger name="Hit2"/>

  <layer name="Body" default="Idle">
    <state name="Idle" clip="Idle"/>
    <!-- Half speed is the wade of a swamp or lava; the blend keeps both on the same beat. -->
    <state name="Run Tree" blend="Speed">
      <motion clip="Wading" at="0.5"/>
      <motion clip="Run" at="0.9"/>
    </state>
    <state name="CrouchRun" clip="CrouchRun"/>
    <!-- In the air: rising turns into falling around the top of the jump. -->
    <state name="JumpLand" blend="vSpeed">
      <motion clip="Fall" at="-4"/>
      <motion clip="Jump" at="4"/>
    </state>
    <state name="Land" clip="Land"/>
    <state name="Hurt" clip="Hurt"/>
    <state name="Knocked" clip="Knocked"/>
    <state name="Death" clip="Death"/>
    <state name="Lying" clip="Dead"/>

    <transition from="any" to="Knocked" when="Hit2, not Death" fade="0.06" interrupt="true"/>
    <transition from="any" to="Hurt" when="Hit1, not Death" fade="0.05" interrupt="true"/>
    <transition from="any" to="JumpLand" when="Jump, not Death" fade="0.06" interrupt="true"/>
    <transition from="JumpLand" to="JumpLand" when="Jump" fade="0.06"/>

    <!-- Death from every living state (not from any, which would take him out of lying there); only a
         restart, which plays Idle, brings him back. -->
    <transition from="Idle" to="Death" when="Death" fade="0.08"/>
    <transition from="Run Tree" to="Death" when="Death" fade="0.08"/>
    <transition from="CrouchRun" to="Death" when="Death" fade="0.08"/>
    <transition from="JumpLand" to="Death" when="Death" fade="0.08"/>
    <transition from="Land" to="Death" when="Death" fade="0.08"/>
    <transition from="Hurt" to="Death" when="Death" fade="0.08" interrupt="true"/>
    <transition from="Knocked" to="Death" when="Death" fade="0.08" interrupt="true"/>

    <transition from="Idle" to="JumpLand" when="not Ground" fade="0.12"/>
    <transition from="Idle" to="CrouchRun" when="Crouch" fade="0.12"/>
    <transition from="Idle" to="Run Tree" when="Speed above 0.1" fade="0.2"/>

    <transition from="Run Tree" to="JumpLand" when="not Ground" fade="0.12"/>
    <transition from="Run Tree" to="CrouchRun" when="Crouch" fade="0.12"/>
    <transition from="Run Tree" to="Idle" when="Speed below 0.05" fade="0.25"/>

    <transition from="CrouchRun" to="JumpLand" when="not Ground" fade="0.12"/>
    <transition from="CrouchRun" to="Run Tree" when="not Crouch" fade="0.14"/>

    <transition from="JumpLand" to="Land" when="Ground" fade="0.04"/>

    <transition from="Land" to="JumpLand" when="not Ground" fade="0.1"/>
    <transition from="Land" to="CrouchRun" when="Crouch" exit="0.4" fade="0.12"/>
    <transition from="Land" to="Run Tree" when="Speed above 0.1" exit="0.45" fade="0.14"/>
    <transition from="Land" to="Idle" exit="0.95" fade="0.15"/>

    <transition from="Hurt" to="Run Tree" when="Speed above 0.1" exit="0.97" fade="0.08"/>
    <transition from="Hurt" to="Idle" exit="0.97" fade="0.15"/>
    <transition from="Knocked" to="Run Tree" when="Speed above 0.1" exit="0.97" fade="0.08"/>
    <transition from="Knocked" to="Idle" exit="0.97" fade="0.15"/>

    <transition from="Death" to="Lying" exit="1"/>
    <!-- Hits and jumps while he lies there are taken and forgotten, so none waits for the next run. -->
    <transition from="Lying" to="Lying" when="Hit1"/>
    <transition from="Lying" to="Lying" when="Hit2"/>
    <transition from="Lying" to="Lying" when="Jump"/>
  </layer>

  <layer name="Attack" default="IdleAttack">
    <state name="IdleAttack" clip="AttackIdle"/>
    <state name="Attack" clip="Bite"/>
    <state name="Roar" clip="Roar"/>
    <transition from="any" to="Attack" when="Attack" fade="0.04" interrupt="true"/>
    <transition from="IdleAttack" to="Roar" when="Roar" fade="0.1"/>
    <transition from="Attack" to="IdleAttack" exit="1" fade="0.08"/>
    <transition from="Roar" to="IdleAttack" exit="1" fade="0.12"/>
  </layer>

  <layer name="Eyes" default="Open">
    <state name="Open"/>
    <state name="Blink" clip="Blink"/>
    <transition from="Open" to="Blink" when="Blink"/>
    <transition from="Blink" to="Open" exit="1"/>
  </layer>
</controller>
'''
for n in (1, 2, 3):
    open('%s/Zarn%d/Zarn%d.xml' % (OUT, n, n), 'w').write(TEXT % STAGE_NAMES[n])
