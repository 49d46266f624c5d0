// A sky material is drawn on a box around the camera, before everything else: `aPosition` is the direction.
@shader Kavrix/Sky/Gradient
@queue 1000
@color _SkyColor 0.25 0.5 0.85 1
@color _HorizonColor 0.78 0.87 0.95 1
@color _GroundColor 0.4 0.42 0.44 1

varying vec3 vDirection;

@pass
@cull Off
@zwrite Off
@ztest Always

@vertex
void main() {
    vDirection = aPosition;
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() {
    float height = normalize(vDirection).y;
    fragColor = mix(_HorizonColor, height > 0.0 ? _SkyColor : _GroundColor, 1.0 - pow(1.0 - abs(height), 3.0));
}
